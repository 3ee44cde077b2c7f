/*
 * Runs a designed ability from its described data. OnCreate unfolds repeated steps into a flat
 * list and preloads what they spawn; aiming and casting then hold the first step's pose with the
 * weapon visual in hand. Entering the executing step applies the modifiers and starts the Perform
 * routine, which plays each step, spawns its volleys and finally moves on to recovery. Leaving
 * that step by any path stops the routine and takes the modifiers back.
 */
#include "game/characters/actions/AbilityAction.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/Effect.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/visuals/HitFX.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;
using toolkit::Pool;

namespace {

constexpr int MaxPreloadedVisuals = 12;

}  // namespace

void AbilityAction::ProjectileSpawn::Describe(Type<ProjectileSpawn>& type) {
    type.Field("_count", &ProjectileSpawn::_count).AtLeast(1);
    // Has no lower bound, unlike its neighbours, because a negative value selects the movement's
    // duration in DurationOf.
    type.Field("_animationDuration", &ProjectileSpawn::_animationDuration);
    type.Field("_delay", &ProjectileSpawn::_delay).AtLeast(0);
    type.Field("_projectileGroups", &ProjectileSpawn::_projectileGroups);
    type.Field("_actionAnimation", &ProjectileSpawn::_actionAnimation);
    type.Field("_animationComboIndex", &ProjectileSpawn::_animationComboIndex).AtLeast(0);
    type.Field("_attackFX", &ProjectileSpawn::_attackFX);
    type.Field("_attackFXSpawnDuringAnimation", &ProjectileSpawn::_attackFXSpawnDuringAnimation);
}

// Call it only while the count is above 1. From a count of 3, two calls give two single steps and
// leave this one at 1.
AbilityAction::ProjectileSpawn AbilityAction::ProjectileSpawn::SplitOff() {
    ProjectileSpawn single = *this;
    single._count = 1;
    single._animationComboIndex = 0;
    --_count;
    return single;
}

void AbilityAction::Describe(Type<AbilityAction>& type) {
    type.Base<AbilityActionBase>();
    type.Field("_selfEffects", &AbilityAction::_selfEffects);
    type.Field("_executionEffectTags", &AbilityAction::_executionEffectTags);
    type.Field("_movementConstraint", &AbilityAction::_movementConstraint);
    type.Field("_interruptionMode", &AbilityAction::_interruptionMode);
    type.Field("_breakStealth", &AbilityAction::_breakStealth);
    type.Field("_projectileWaitForAnimation", &AbilityAction::_projectileWaitForAnimation);
    type.Field("_recoveringDuration", &AbilityAction::_recoveringDuration).AtLeast(0);
    type.Field("_statsModifiers", &AbilityAction::_statsModifiers);
    type.Field("_movement", &AbilityAction::_movement);
    type.Field("_spawns", &AbilityAction::_spawns);
    type.Field("_holdWeaponFXOriginal", &AbilityAction::_holdWeaponFXOriginal);
}

void AbilityAction::Validate(Reader& reader) const {
    AbilityActionBase::Validate(reader);
    for (const ProjectileSpawn& spawn : _spawns) {
        HitFX::ValidateOneShot(spawn.AttackFX(), "_attackFX", reader);
        for (const auto& group : spawn.ProjectileGroups()) {
            // Stops at the first empty entry, which could not be dereferenced below.
            if (!group) return reader.Error("a step has an empty entry in _projectileGroups");
            // Only the last step's volley can outlast the execution.
            group->Validate(reader, &spawn != &_spawns.back() || _movement || spawn.Delay() >= group->SpawnDuration());
        }
    }
}

void AbilityAction::OnCreate() {
    // Created inactive, so it stays hidden until ShowHoldWeapon places it in the hand.
    if (_holdWeaponFXOriginal) {
        _holdWeaponFX = _holdWeaponFXOriginal->Instantiate({.Parent = &GetNode(), .Inactive = true});
    }

    // The old list is moved out first, since appending to a vector while walking it would
    // invalidate the loop. Steps A with count 2 and B with count 1 become A, A, B.
    for (ProjectileSpawn& designed : std::exchange(_spawns, {})) {
        std::vector<ProjectileSpawn> repeats;
        while (designed.Count() > 1) repeats.push_back(designed.SplitOff());
        // The designed step goes first and keeps its own animation index. With index 1 and a count
        // of 3 at the head of the list, the variants played are 0, 1 and 2.
        _spawns.push_back(designed);
        _spawns.insert(_spawns.end(), repeats.begin(), repeats.end());

        // Repeats share these groups, so one preload per designed step covers them.
        for (const auto& group : designed.ProjectileGroups()) group->Preload();
        if (designed.AttackFX()) Pool::Instance().Preload(*designed.AttackFX(), 1, false, MaxPreloadedVisuals);
    }
}

// Estimates the time until the first volley arrives; later steps don't count. With 0.6 s of
// casting left, a 0.5 s animation that is waited for and a PreProjectileDuration of 0.1 s, the
// answer without flight time is 1.2 s.
float AbilityAction::EvaluateReachTargetTime(bool skipProjectileMoveDuration) const {
    float time = Step() < ActionStep::Executing ? std::max(CastTime() - CurrentCastTime(), 0.f) : 0;
    if (_spawns.empty()) return time;

    const ProjectileSpawn& first = _spawns.front();
    if (_projectileWaitForAnimation) time += DurationOf(first, Source()->DistanceTo(TargetPosition(), true));
    if (first.ProjectileGroups().empty()) return time;

    const ProjectileBase& projectile = *first.ProjectileGroups().front()->Projectile;
    if (skipProjectileMoveDuration) return time + projectile.PreProjectileDuration;
    return time + projectile.EvaluateReachTargetTime(Source()->PositionCenter(), TargetPosition());
}

float AbilityAction::DurationOf(const ProjectileSpawn& spawn, float targetDistance) const {
    // Zero is a real duration and is returned as it is; only negative values fall through to the
    // movement, or to 0 without one.
    if (spawn.AnimationDuration() >= 0) return spawn.AnimationDuration();
    return _movement ? _movement->GetDuration(targetDistance) : 0;
}

void AbilityAction::UpdateAimingStep() {
    // The weapon and pose are held only while the source is turning to look; in any other state
    // both are dropped.
    if (Source()->State() == GameCharacterState::LookingAt) return Hold();
    HideHoldWeapon();
    SourceAnimation()->Stop(true);
}

void AbilityAction::UpdatePreExecutingStep() {
    if (Source()->IsCasting()) Hold();
    AbilityActionBase::UpdatePreExecutingStep();
}

void AbilityAction::OnActionStepChanged(ActionStep previousStep) {
    AbilityActionBase::OnActionStepChanged(previousStep);

    // A listener, a modifier or the routine's first step may each end the action, so every line asks anew.
    HoldModifiers(IsExecuting());
    // The handle is kept so that the next step change can stop the routine, for instance when the
    // action is interrupted mid-volley.
    if (IsExecuting()) _executing = Routines::Start(*this, Source()->GetNode(), Perform());
    if (!IsExecuting()) _executing.Stop();
}

void AbilityAction::HoldModifiers(bool held) {
    // The exchange makes repeated calls harmless: modifiers are applied once on entering and
    // cancelled once on leaving, so they cannot stack.
    if (!_statsModifiers || std::exchange(_areModifiersHeld, held) == held) return;
    GameCharacterStats& stats = Source()->Stats();
    held ? stats.ApplyModifiers(*_statsModifiers) : stats.CancelModifiers(*_statsModifiers);
}

Routine AbilityAction::Perform() {
    GameCharacter& source = *Source();
    ApplySelfEffects(true);
    // Taken once, after the effects that come before the hit and ahead of breaking stealth, and
    // shared by all volleys of this execution.
    const HitInfo hitInfo = HitInfo::From(source);
    if (_breakStealth) source.BreakStealth();
    // Effects or stealth listeners may have ended the action already, in which case no movement
    // may start.
    if (!IsExecuting()) co_return;

    // The movement is a routine of its own: an interrupted jump still lands.
    const RoutineHandle movement =
        _movement ? Routines::Start(*this, source.GetNode(), _movement->Execute(*this)) : RoutineHandle();
    // Measured once, so steps timed by the movement all get the same duration even while the
    // caster travels.
    const float targetDistance = source.DistanceTo(TargetPosition(), true);

    // By index, since the list may grow during a wait.
    for (std::size_t i = 0; i < _spawns.size(); ++i) {
        ShowHoldWeapon();
        const float duration = DurationOf(_spawns[i], targetDistance);
        const int variant = _spawns[i].AnimationComboIndex();
        // Designed indices start at 1 and variants at 0: index 3 plays variant 2, while index 0 on
        // the second step plays variant 1.
        SourceAnimation()->Play(_spawns[i].ActionAnimation(), duration,
                                variant > 0 ? variant - 1 : static_cast<int>(i));
        ShowAttackFX(_spawns[i], true);
        if (_projectileWaitForAnimation) co_await Seconds(duration);
        // Leaves the loop rather than the routine, so a disabled caster still finishes its
        // movement, gets the later effects and goes on to recovery.
        if (source.Stats().IsDisabled()) break;

        HideHoldWeapon();
        // A copy, because steps may be appended during the spawn or the pause, and a reference
        // into the vector could then dangle.
        const ProjectileSpawn spawn = _spawns[i];
        ProjectileGroup::Spawn(spawn.ProjectileGroups(), &source, hitInfo, TargetCharacter(), TargetPosition());
        if (!IsExecuting()) co_return;
        ShowAttackFX(spawn, false);
        // The pause follows the last step too, and so delays recovery.
        co_await Seconds(spawn.Delay());
    }

    if (movement.IsRunning()) co_await movement;
    ApplySelfEffects(false);
    if (IsExecuting()) SetStep(ActionStep::Recovering);
}

void AbilityAction::ApplySelfEffects(bool beforeHit) {
    GameCharacter& source = *Source();
    const auto scope = source.StatsChanger();
    for (const EffectInfo& info : _selfEffects) {
        // Perform calls this once with true and once with false, so an effect is applied in just
        // one of the two passes. Entries without an effect are skipped.
        if (!info.Effect() || info.Effect()->BeforeHit() != beforeHit) continue;
        source.AddEffect(info, &source, 0, source.PositionCenter(), source.Direction());
    }
}

void AbilityAction::ShowAttackFX(const ProjectileSpawn& spawn, bool duringAnimation) {
    // Called on both sides of the animation wait; the flag lets exactly one of the two calls show
    // the visual.
    if (!spawn.AttackFX() || spawn.AttackFXSpawnDuringAnimation() != duringAnimation) return;
    Pool::Instance().Spawn(*spawn.AttackFX()).StartFX(*Source(), Source());
}

void AbilityAction::Hold() {
    ShowHoldWeapon();
    if (!_spawns.empty()) SourceAnimation()->PlayHold(_spawns.front().ActionAnimation());
}

void AbilityAction::ShowHoldWeapon() {
    Node* hand = SourceFX()->ProjectilePositionTranform();
    if (!hand || !_holdWeaponFX) return;
    // The hand is looked up on each call, so the weapon follows if the character's projectile node
    // changes. Its local offset and rotation are then reset to sit exactly on that node.
    if (_holdWeaponFX->Parent() != hand) _holdWeaponFX->SetParent(hand);
    _holdWeaponFX->SetLocalPosition(Vec3());
    _holdWeaponFX->SetLocalRotation(Quat());
    _holdWeaponFX->SetActive(true);
}

void AbilityAction::HideAim() {
    AbilityActionBase::HideAim();
    HideHoldWeapon();
}

void AbilityAction::HideHoldWeapon() {
    // Only deactivated, so the same instance can be shown again for the next step or use.
    if (_holdWeaponFX) _holdWeaponFX->SetActive(false);
}

}  // namespace game
