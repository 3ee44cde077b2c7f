/*
 * Describes and checks the animation asset, and maps an action with its combo step to the hash of
 * a controller state. Validate asks the same two lookups that serve playback, so a state that they
 * can return but the controller lacks is reported when the asset is validated.
 */
#include "game/characters/animation/CharacterAnimationInfo.h"

#include "engine/animation/AnimatorController.h"
#include "game/characters/animation/AnimatorHash.h"

namespace game {

using namespace engine;

namespace Hash = AnimatorHash;

namespace {

// Steps wrap at `count`, and those past the third repeat the third state. A count of 5 gives
// states 1, 2, 3, 3, 3 and then 1 again; a count of 0 always gives the first. The step must not be
// negative, since the remainder would then index outside the array.
int ChainState(int step, int count, const std::array<int, 3>& states) {
    return states[static_cast<std::size_t>(count > 0 ? std::min(step % count, 2) : 0)];
}

}  // namespace

void CharacterAnimationInfo::Describe(Type<CharacterAnimationInfo>& type) {
    using Self = CharacterAnimationInfo;
    type.Field("_walkAnimationSpeedMultiplier", &Self::_walkAnimationSpeedMultiplier).Above(0);
    type.Field("_runAnimationSpeedMultiplier", &Self::_runAnimationSpeedMultiplier).Above(0);
    type.Field("_flyAnimationSpeedMultiplier", &Self::_flyAnimationSpeedMultiplier).Above(0);
    type.Field("_runAnimationRatio", &Self::_runAnimationRatio);
    type.Field("_baseSpawn", &Self::_baseSpawn);
    type.Field("_baseIdle", &Self::_baseIdle);
    type.Field("_baseWalk", &Self::_baseWalk);
    type.Field("_baseRun", &Self::_baseRun);
    type.Field("_baseHurt", &Self::_baseHurt);
    type.Field("_baseDie", &Self::_baseDie);
    type.Field("_baseStunned", &Self::_baseStunned);
    type.Field("_baseActions", &Self::_baseActions);
    type.Field("_animatorOverrideController", &Self::_animatorOverrideController).Required();
    // Zero is valid for these counts: the first state of the chain then serves every step.
    type.Field("_baseAttackLightCount", &Self::_baseAttackLightCount).AtLeast(0);
    type.Field("_baseAttackHeavyCount", &Self::_baseAttackHeavyCount).AtLeast(0);
    type.Field("_baseAttackAccurateCount", &Self::_baseAttackAccurateCount).AtLeast(0);
}

void CharacterAnimationInfo::Validate(Reader& reader) const {
    // There is nothing to search without a controller; the field itself is marked as required.
    if (!_animatorOverrideController) return;
    const auto has = [this](int state) { return _animatorOverrideController->FindState(state) != NamedIndex::None; };
    for (const Enumerator& named : EnumeratorsOf<ActionAnimation>()) {
        const auto action = static_cast<ActionAnimation>(named.Number);
        // Steps 0 to 2 reach every state that GetIDAttack can return for an action: up to three in
        // a chain, or the opening and its channel state.
        if (has(GetIDHold(action)) && has(GetIDAttack(action, 0)) && has(GetIDAttack(action, 1)) &&
            has(GetIDAttack(action, 2))) {
            continue;
        }
        // Stops at the first action that lacks a state, so one asset yields at most one of these
        // errors.
        return reader.Error("its controller lacks a state for " + std::string(named.Name) +
                            "; extend animation/character");
    }
}

int CharacterAnimationInfo::GetIDAttack(ActionAnimation actionAnimation, int comboStep) const {
    using enum ActionAnimation;
    // Negative steps count as the first, which also keeps ChainState within its array.
    const int step = std::max(comboStep, 0);
    switch (actionAnimation) {
        case Light: return ChainState(step, _baseAttackLightCount, {Hash::Light1, Hash::Light2, Hash::Light3});
        case Heavy: return ChainState(step, _baseAttackHeavyCount, {Hash::Heavy1, Hash::Heavy2, Hash::Heavy3});
        case Accurate:
            return ChainState(step, _baseAttackAccurateCount, {Hash::Accurate1, Hash::Accurate2, Hash::Accurate3});
        // For this and the next three actions, every step after the first is the channel state.
        // The actions below them ignore the step.
        case Spin: return step == 0 ? Hash::Spin : Hash::SpinChannel;
        case ThrowMagic: return step == 0 ? Hash::ThrowMagic : Hash::ThrowMagicChannel;
        case UseItem: return step == 0 ? Hash::UseItem : Hash::UseItemChannel;
        case UseMagic: return step == 0 ? Hash::UseMagic : Hash::UseMagicChannel;
        case Ground: return Hash::Ground;
        case Aerial: return Hash::Aerial;
        case ThrowItem: return Hash::ThrowItem;
        case Charge: return Hash::Charge;
        case Jump: return Hash::Jump;
        case Roll: return Hash::Roll;
        case Dash: return Hash::Dash;
        case JumpAttack: return Hash::JumpAttack;
        case JumpBack: return Hash::JumpBack;
    }
    // Reached only by a value without a case above.
    return 0;
}

int CharacterAnimationInfo::GetIDHold(ActionAnimation actionAnimation) {
    using enum ActionAnimation;
    switch (actionAnimation) {
        case Light: return Hash::LightHold;
        case Heavy: return Hash::HeavyHold;
        case Accurate: return Hash::AccurateHold;
        case Spin: return Hash::SpinHold;
        case Ground: return Hash::GroundHold;
        case Aerial: return Hash::AerialHold;
        // All other actions share one pose, even movements such as Jump and Roll, so a hold never
        // yields 0.
        default: return Hash::CastHold;
    }
}

}  // namespace game
