#pragma once

#include "game/characters/stats/Passive.h"

namespace game {

/// One passive slot of a character: a passive at a level, or a bare effect. Applied anew at every spawn.
class PassiveInfo {
public:
    static void Describe(engine::Type<PassiveInfo>& type);

    PassiveInfo() = default;
    explicit PassiveInfo(game::Passive& passive) : _passive(passive) {}
    explicit PassiveInfo(const EffectInfo& effectInfo) : _effectInfo(effectInfo) {}

    /// Null for a bare effect.
    game::Passive* Passive() const { return _passive; }
    int MaxLevel() const { return _passive ? _passive->MaxLevel() : 1; }
    int Level() const { return _level < 1 ? 1 : _level; }
    /// Clamped to the levels that there are.
    void SetLevel(int level);
    bool IsEmpty() const;
    EffectInfo GetEffectInfo() const;

private:
    engine::Ref<game::Passive> _passive;
    int _level = 1;
    EffectInfo _effectInfo;
};

}  // namespace game
