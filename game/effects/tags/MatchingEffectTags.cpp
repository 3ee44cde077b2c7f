/*
 * Tests a mask against a set of tags, by all or any of its bits.
 */
#include "game/effects/tags/MatchingEffectTags.h"

namespace game {

using namespace engine;

void MatchingEffectTags::Describe(Type<MatchingEffectTags>& type) {
    type.Base<EffectTags>();
    type.Field("_mode", &MatchingEffectTags::_mode);
}

bool MatchingEffectTags::Match(std::uint32_t mask, bool valueIfEmpty) const {
    if (Count() == 0) return valueIfEmpty;
    // With tags 0b011 and mask 0b110, All fails as bit 0 is missing, while Any passes on bit 1.
    return _mode == ModeType::All ? (mask & Mask()) == Mask() : (mask & Mask()) != 0;
}

void ReadValue(MatchingEffectTags& field, const Value& value, Reader& reader) {
    field.Read(TypeOf<MatchingEffectTags>(), value, reader);
}

}  // namespace game
