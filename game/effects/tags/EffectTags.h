#pragma once

#include "game/effects/tags/EffectTag.h"

namespace game {

/// A set of tags. Content writes a list of them, or `{"_tags": [...]}`.
class EffectTags {
public:
    static void Describe(engine::Type<EffectTags>& type);

    const std::vector<engine::Ref<EffectTag>>& Values() const { return _tags; }
    int Count() const { return static_cast<int>(_tags.size()); }
    /// Worked out at the first read, and kept.
    std::uint32_t Mask() const;

protected:
    /// Reads a bare list as the tags, and an object as the fields of `type`.
    void Read(const engine::TypeInfo& type, const engine::Value& value, engine::Reader& reader);

private:
    friend void ReadValue(EffectTags& field, const engine::Value& value, engine::Reader& reader);

    std::vector<engine::Ref<EffectTag>> _tags;
    mutable std::optional<std::uint32_t> _mask;
};

}  // namespace game
