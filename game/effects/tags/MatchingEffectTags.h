#pragma once

#include "game/effects/tags/EffectTags.h"

namespace game {

/// A set of tags that a mask must hold all of, or any of. A bare list in content means all.
class MatchingEffectTags : public EffectTags {
public:
    enum class ModeType { All, Any };

    static void Describe(engine::Type<MatchingEffectTags>& type);

    /// Pass true for required tags and false for forbidden ones, so that an empty set never blocks.
    bool Match(std::uint32_t mask, bool valueIfEmpty) const;

private:
    friend void ReadValue(MatchingEffectTags& field, const engine::Value& value, engine::Reader& reader);

    ModeType _mode = ModeType::All;
};

}  // namespace game
