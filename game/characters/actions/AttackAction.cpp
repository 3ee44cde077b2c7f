/*
 * Carries out a weapon attack as one routine: wind-up, effect, then one or more shots with pauses
 * between them. The base class brings the source into range and sets the Executing step, which
 * starts the routine; any change to another step stops it, so shots still to come are dropped.
 * Whether a shot has gone off is remembered until the next execution, because the cooldown depends
 * on it. The file also estimates damage for the menu and checks that a weapon's content agrees
 * with those estimates.
 */
#include "game/characters/actions/AttackAction.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/DirectionalProjectile.h"
#include "game/effects/projectiles/ProjectileGroup.h"
#include "game/effects/visuals/HitFX.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;
using toolkit::Pool;

namespace {

// Passed twice to each preload in OnCreate.
constexpr int PreloadedProjectiles = 20;
constexpr int PreloadedVisuals = 5;
/// What the estimates assume of these two weapons.
constexpr int RepeaterShots = 3;
// The messages in ValidateWeapon spell out the number 3, so a change to this or to RepeaterShots
// has to be made in those texts too.
constexpr int ShotgunBullets = 3;
constexpr float ShotgunDamageFactor = 2;

}  // namespace

void AttackAction::Describe(engine::Type<AttackAction>& type) {
    type.Base<GameCharacterAction>();
    type.Field("Type", &AttackAction::Type);
    type.Field("ProjectileGroup", &AttackAction::ProjectileGroup).Required();
    type.Field("Animation", &AttackAction::Animation);
    type.Field("PredictAim", &AttackAction::PredictAim);
    type.Field("SpawnCount", &AttackAction::SpawnCount).AtLeast(1);
    type.Field("SpawnDelay", &AttackAction::SpawnDelay).AtLeast(0);
    type.Field("AttackFX", &AttackAction::AttackFX);
}

void AttackAction::Validate(Reader& reader) const {
    if (ProjectileGroup) ProjectileGroup->Validate(reader, false);
    HitFX::ValidateOneShot(AttackFX, "AttackFX", reader);
    // Attacks without a weapon type skip these checks and may have any count or projectile.
    if (Type != AttackType::Undefined) ValidateWeapon(reader);
}

void AttackAction::ValidateWeapon(Reader& reader) const {
    if (Type == AttackType::Shotgun && ProjectileGroup && ProjectileGroup->Count != ShotgunBullets) {
        reader.Error("the menu tells of 3 bullets per shot of a Shotgun: give its ProjectileGroup a Count of 3");
    }
    if (Type == AttackType::Repeater && SpawnCount != RepeaterShots) {
        reader.Error("the menu tells of 3 shots in a Repeater's magazine: give it a SpawnCount of 3");
    }
    const ProjectileBase* shot = ProjectileGroup ? ProjectileGroup->Projectile.Get() : nullptr;
    // The remaining rules are about the projectile itself, so without one there is nothing more to
    // test.
    if (!shot) return;
    if (!shot->GetComponent<DirectionalProjectile>()) {
        return reader.Error("the run bonuses change a weapon's DirectionalProjectile: fire one");
    }
    const auto* area = shot->GetComponent<CharacterAreaHit>();
    // A shot without an area hit has no hit limits to compare.
    if (!area) return;
    if (area->Penetration() < 1 || area->MaxHitPerCharacter() != 1 || area->MaxHitCount() != -1) {
        reader.Error(
            "piercing and ricochet need a weapon's shot to have a _penetration of 1 or more, a "
            "_maxHitPerCharacter of 1 and a _maxHitCount of -1");
    }
}

float AttackAction::GetDPS(const GameCharacterStats& stats) const {
    const float damage = static_cast<float>(stats.AttackPower()) * (1 + stats.CriticalHitRate * stats.CriticalHitBonus);
    const float dps = damage / GetAverageFireRateInterval(stats.AttackAnimationDuration, stats.AttackDelay);
    return Type == AttackType::Shotgun ? dps * ShotgunDamageFactor : dps;
}

// Gives the average time for one shot, with the delay spread over the magazine. For a Repeater
// with an animation of 0.2 and a delay of 0.9 it is (3 * 0.2 + 0.9) / 3 = 0.5.
float AttackAction::GetAverageFireRateInterval(float animationDuration, float attackDelay) const {
    const float shots = Type == AttackType::Repeater ? RepeaterShots : 1;
    return (shots * animationDuration + attackDelay) / shots;
}

float AttackAction::MaxRange() const {
    // Without a source there are no stats to read, so the reach is zero.
    return Source() ? Source()->Stats().ActualAttackRange() : 0;
}

float AttackAction::AngularRange() const {
    return Source() ? Source()->Stats().AttackAngularRange : 0;
}

float AttackAction::CooldownDuration() const {
    // The base reads this both when the cooldown starts and each time it asks for the time left,
    // so _firstShot must keep its value until the next execution.
    return Source() && _firstShot ? Source()->Stats().ActualAttackDelay() : 0;
}

float AttackAction::EvaluateReachTargetTime(bool) const {
    // Needs a source and a projectile; the flag makes no difference here.
    return ProjectileGroup->Projectile->EvaluateReachTargetTime(Source()->PositionCenter(), TargetPosition());
}

void AttackAction::OnCreate() {
    Pool::Instance().Preload(*ProjectileGroup->Projectile, PreloadedProjectiles, false, PreloadedProjectiles);
    if (AttackFX) Pool::Instance().Preload(*AttackFX, PreloadedVisuals, false, PreloadedVisuals);
}

void AttackAction::OnActionStepChanged(ActionStep previousStep) {
    GameCharacterAction::OnActionStepChanged(previousStep);
    if (Step() == ActionStep::Executing) {
        // Cleared before the routine starts, so that an attack ended early does not inherit the
        // shot of the one before.
        _firstShot = false;
        _executing = Routines::Start(*this, Source()->GetNode(), Fire());
    }
    // Also when the routine's own first step has ended the action, before its handle was known.
    if (Step() != ActionStep::Executing) _executing.Stop();
}

Routine AttackAction::Fire() {
    GameCharacter& source = *Source();
    // Taken once, before stealth is broken, and used for every shot of this execution.
    const HitInfo hitInfo = HitInfo::From(source);
    source.BreakStealth();
    // Breaking stealth may have ended the action, in which case no animation may start.
    if (Step() != ActionStep::Executing) co_return;

    const float windUp = source.Stats().ActualAttackAnimationDuration();
    SourceAnimation()->Play(Animation, windUp, 0);
    co_await Seconds(windUp);
    if (AttackFX) Pool::Instance().Spawn(*AttackFX).StartFX(source, &source);

    for (int shot = 0; shot < SpawnCount; ++shot) {
        if (shot > 0) {
            // The attack speed is read again for each pause. A SpawnDelay of 0.3 at a speed of 2
            // waits 0.15 seconds.
            co_await Seconds(SpawnDelay / source.Stats().ActualAttackSpeed());
            SourceAnimation()->Play(Animation, 0, shot);
        }
        // Leaves the loop but not the routine, so the action still goes on to Recovering. If no
        // shot had gone off by then, there is no cooldown.
        if (source.Stats().IsDisabled()) break;
        Shoot(hitInfo);
        _firstShot = true;
        // The shot itself may have ended the action; going on would force Recovering over the
        // newer step.
        if (Step() != ActionStep::Executing) co_return;
    }
    // Leaving Executing is what makes the base start the cooldown.
    SetStep(ActionStep::Recovering);
}

void AttackAction::Shoot(const HitInfo& hitInfo) {
    GameCharacter& source = *Source();
    if (!PredictAim) {
        ProjectileGroup->Spawn(&source, hitInfo, TargetCharacter(), TargetPosition());
        return;
    }
    // The target is held back from the volley and only the predicted point is handed on. With no
    // target, the shot goes the way the source faces.
    const Vec3 aim = TargetCharacter() ? GetPredictedPosition() : source.PositionCenter() + source.Direction();
    ProjectileGroup->Spawn(&source, hitInfo, nullptr, aim);
}

}  // namespace game
