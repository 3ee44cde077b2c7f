#pragma once

#include "engine/assets/Asset.h"
#include "game/effects/EffectInfo.h"

namespace engine {
class Sprite;
}

namespace game {

/// A lasting skill, with one effect entry for each level: a run bonus, a talent, or a summon's gift.
class Passive : public engine::Asset {
public:
    /// A level is an effect with the intensity and duration that the effect leaves open.
    using LevelInfo = EffectInfo;

    static void Describe(engine::Type<Passive>& type);

    engine::Sprite* Icon() const { return _icon; }
    /// The asset's name in title case: "IronSkin" reads "Iron Skin".
    std::string Name() const;
    int MaxLevel() const { return static_cast<int>(_levelInfos.size()); }
    /// Throws `std::out_of_range` unless the level is from 1 to `MaxLevel`. A level whose effect is missing (told as
    /// the passive is read) is left out: it gives what the level below it gives, so that raising or lowering the level
    /// never takes away more than was given.
    EffectInfo GetEffectInfo(int level) const;

    void Validate(engine::Reader& reader) const override;

private:
    engine::Ref<engine::Sprite> _icon;
    std::vector<LevelInfo> _levelInfos;
};

}  // namespace game
