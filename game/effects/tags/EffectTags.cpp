/*
 * Reads a set of tags from content and folds their bits into one cached mask.
 */
#include "game/effects/tags/EffectTags.h"

namespace game {

using namespace engine;

void EffectTags::Describe(Type<EffectTags>& type) {
    type.Field("_tags", &EffectTags::_tags);
}

std::uint32_t EffectTags::Mask() const {
    // An empty optional means not worked out yet, as 0 is a valid mask. Tags must have their IDs
    // by this first read.
    if (!_mask) {
        _mask = 0;
        for (const Ref<EffectTag>& tag : _tags) *_mask |= tag->ID();
    }
    return *_mask;
}

void EffectTags::Read(const TypeInfo& type, const Value& value, Reader& reader) {
    value.IsList() ? Codec<decltype(_tags)>::Read(_tags, value, reader) : reader.ReadFields(this, type, value);
}

void ReadValue(EffectTags& field, const Value& value, Reader& reader) {
    field.Read(TypeOf<EffectTags>(), value, reader);
}

}  // namespace game
