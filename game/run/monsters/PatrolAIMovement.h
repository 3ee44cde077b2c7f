#pragma once

#include "game/run/monsters/AIMovement.h"

namespace game {

/// Wanders between places near the monster, rests at each, and turns back when it gets stuck.
class PatrolAIMovement : public AIMovement {
public:
    static void Describe(engine::Type<PatrolAIMovement>& type);

    bool IsWalking() const override { return _isWalking; }
    void OnInitialize() override { _firstTime = true; }
    void OnUnstuck(GameCharacter& character, MonsterThreat* threat) override;

private:
    bool ShouldUpdate(GameCharacter& character, MonsterThreat* threat) override;
    engine::Vec3 OnUpdate(GameCharacter& character, MonsterThreat* threat, bool force) override;

    bool _isWalking = true;
    float _restDuration = 0;

    /// Not-a-number until the monster arrives.
    float _restStartTime = engine::NaN;
    bool _isStuck = false;
    bool _firstTime = false;
};

}  // namespace game
