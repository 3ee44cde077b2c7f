#pragma once

#include "engine/assets/Asset.h"
#include "game/characters/animation/ActionAnimation.h"
#include "game/characters/animation/ActionAnimations.h"

namespace engine {
class AnimatorController;
}

namespace game {

/// How one model, or the player with one weapon, is animated: its controller, pace and choice of attack states.
class CharacterAnimationInfo : public engine::Asset {
public:
    static void Describe(engine::Type<CharacterAnimationInfo>& type);
    void Validate(engine::Reader& reader) const override;

    engine::AnimatorController* RuntimeAnimatorController() const { return _animatorOverrideController; }
    float WalkAnimationSpeedMultiplier() const { return _walkAnimationSpeedMultiplier; }
    float RunAnimationSpeedMultiplier() const { return _runAnimationSpeedMultiplier; }
    float FlyAnimationSpeedMultiplier() const { return _flyAnimationSpeedMultiplier; }
    /// The movement speed from which the run plays alone.
    float RunAnimationRatio() const { return _runAnimationRatio; }

    /// The hash of the state for that step of a combo; 0 when there is none.
    int GetIDAttack(ActionAnimation actionAnimation, int comboStep) const;
    static int GetIDHold(ActionAnimation actionAnimation);
    const ActionAnimations::Item& GetActionInfo(int idAttack) const { return _baseActions.GetInfo(idAttack); }

private:
    float _walkAnimationSpeedMultiplier = 1;
    float _runAnimationSpeedMultiplier = 1;
    float _flyAnimationSpeedMultiplier = 1;
    float _runAnimationRatio = 2;
    /// For the designer's reference; the controller holds the clips that play.
    engine::Ref<engine::AnimationClip> _baseSpawn, _baseIdle, _baseWalk, _baseRun, _baseHurt, _baseDie, _baseStunned;
    ActionAnimations _baseActions;
    engine::Ref<engine::AnimatorController> _animatorOverrideController;
    int _baseAttackLightCount = 0, _baseAttackHeavyCount = 0, _baseAttackAccurateCount = 0;
};

}  // namespace game
