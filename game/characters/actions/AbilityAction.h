#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/characters/actions/AbilityActionBase.h"
#include "game/characters/animation/ActionAnimation.h"
#include "game/characters/movements/Movement.h"
#include "game/characters/stats/StatsModifiers.h"
#include "game/effects/EffectInfo.h"
#include "game/effects/projectiles/ProjectileGroup.h"

namespace game {

class HitFX;

/// A designed action: a series of animated volleys, a movement of the caster beside them, effects on the caster before
/// and after, and modifiers that hold while it executes.
class AbilityAction : public AbilityActionBase {
public:
    /// One step of the ability: an animation, the volleys that it ends in, and a pause.
    class ProjectileSpawn {
    public:
        static void Describe(engine::Type<ProjectileSpawn>& type);

        /// Takes one repeat off this step, and answers it as a step of its own that shares the volleys' records.
        /// It plays the animation variant of its place in the list.
        ProjectileSpawn SplitOff();

        float Count() const { return static_cast<float>(_count); }
        /// Negative stands for the duration of the ability's movement.
        float AnimationDuration() const { return _animationDuration; }
        float Delay() const { return _delay; }
        const game::ProjectileGroups& ProjectileGroups() const { return _projectileGroups; }
        game::ActionAnimation ActionAnimation() const { return _actionAnimation; }
        /// From 1; 0 takes the variant of the step's place in the list.
        int AnimationComboIndex() const { return _animationComboIndex; }
        HitFX* AttackFX() const { return _attackFX; }
        bool AttackFXSpawnDuringAnimation() const { return _attackFXSpawnDuringAnimation; }

    private:
        int _count = 1;
        float _animationDuration = 0;
        float _delay = 0;
        game::ProjectileGroups _projectileGroups;
        game::ActionAnimation _actionAnimation = game::ActionAnimation::Light;
        int _animationComboIndex = 0;
        engine::Ref<HitFX> _attackFX;
        bool _attackFXSpawnDuringAnimation = false;
    };

    static void Describe(engine::Type<AbilityAction>& type);

    bool BreakStealth() const { return _breakStealth; }
    /// Steps may be appended at any time, even while the ability executes.
    std::vector<ProjectileSpawn>& Spawns() { return _spawns; }
    const std::vector<ProjectileSpawn>& Spawns() const { return _spawns; }

    ActionMovementConstraint MovementConstraint() const override { return _movementConstraint; }
    float RecoveringDuration() const override { return _recoveringDuration; }
    ActionSelfInterruptionMode SelfInterruptionMode() const override { return _interruptionMode; }
    std::uint32_t ExecutionEffectTagsMask() const override { return _executionEffectTags.Mask(); }
    const game::StatsModifiers* StatsModifiers() const override {
        return _statsModifiers ? &*_statsModifiers : nullptr;
    }
    float EvaluateReachTargetTime(bool skipProjectileMoveDuration) const override;

    void Validate(engine::Reader& reader) const override;

private:
    void OnCreate() override;
    void UpdateAimingStep() override;
    void UpdatePreExecutingStep() override;
    void OnActionStepChanged(ActionStep previousStep) override;
    void HideAim() override;

    bool IsExecuting() const { return Step() == ActionStep::Executing; }
    void HoldModifiers(bool held);
    engine::Routine Perform();
    void ApplySelfEffects(bool beforeHit);
    float DurationOf(const ProjectileSpawn& spawn, float targetDistance) const;
    void ShowAttackFX(const ProjectileSpawn& spawn, bool duringAnimation);

    void Hold();
    void ShowHoldWeapon();
    void HideHoldWeapon();

    std::vector<EffectInfo> _selfEffects;
    MatchingEffectTags _executionEffectTags;
    ActionMovementConstraint _movementConstraint = ActionMovementConstraint::All;
    ActionSelfInterruptionMode _interruptionMode = ActionSelfInterruptionMode::None;
    bool _breakStealth = true;
    bool _projectileWaitForAnimation = true;
    float _recoveringDuration = 1;
    std::optional<game::StatsModifiers> _statsModifiers;
    std::unique_ptr<Movement> _movement;
    std::vector<ProjectileSpawn> _spawns;
    engine::Ref<engine::Node> _holdWeaponFXOriginal;

    engine::Ref<engine::Node> _holdWeaponFX;
    engine::RoutineHandle _executing;
    bool _areModifiersHeld = false;
};

}  // namespace game
