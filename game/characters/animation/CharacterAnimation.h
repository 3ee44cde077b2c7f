#pragma once

#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"
#include "game/characters/animation/ActionAnimation.h"

namespace engine {
class Animator;
class TailAnimator;
}  // namespace engine

namespace game {

class CharacterAnimationInfo;
class GameCharacter;
class GameCharacterFX;
struct HitResult;

/// Drives the animator of a character's model: gait, attacks, hurt and death. It also turns the head toward the
/// nearest foe. Without an animation asset it stays disabled and plays nothing.
class CharacterAnimation : public engine::Component {
public:
    /// Pauses the head tracking for as long as it lives, or until `Dispose`.
    class ProceduralAnimationPauser {
    public:
        ProceduralAnimationPauser() = default;
        explicit ProceduralAnimationPauser(CharacterAnimation& animation);
        ProceduralAnimationPauser(ProceduralAnimationPauser&& other) noexcept
            : _animation(std::exchange(other._animation, nullptr)) {}
        ProceduralAnimationPauser& operator=(ProceduralAnimationPauser other) noexcept {
            std::swap(_animation, other._animation);
            return *this;
        }
        ~ProceduralAnimationPauser() { Dispose(); }

        void Dispose();

    private:
        engine::Ref<CharacterAnimation> _animation;
    };

    static void Describe(engine::Type<CharacterAnimation>& type);

    /// The character's animation, which is added when it has none. Null for no character.
    static CharacterAnimation* From(game::GameCharacter* character);

    game::GameCharacter* GameCharacter() const { return _gameCharacter; }
    game::GameCharacterFX* GameCharacterFX() const { return _gameCharacterFX; }
    /// Null on a model without one.
    engine::Animator* Animator() const;

    CharacterAnimationInfo* AnimationInfo() const { return _characterAnimationInfo; }
    /// Installs the asset's controller. The component is enabled exactly when there is an asset.
    void SetAnimationInfo(CharacterAnimationInfo* info);

    /// The strike falls `duration` seconds from now; not-a-number takes the stats' attack animation duration.
    void Play(ActionAnimation actionAnimation, float duration = engine::NaN, int comboIndex = 0);
    /// The pose of aiming or casting, kept until `Play` or `Stop`.
    void PlayHold(ActionAnimation actionAnimation);
    void Stop(bool isInterruption);
    void PlayHurt();
    /// For clip events.
    void OnAttackAnimationEnded() { _isProceduralAnimationsPaused = false; }

    bool IsAttacking() const;
    bool IsAttackHolding() const;
    ActionAnimation LatestActionAnimation() const { return _latestActionAnimation; }
    /// Seconds that the current attack state is to last.
    float AttackTimeNormalized() const { return _attackTimeNormalized; }

    [[nodiscard]] ProceduralAnimationPauser ProceduralAnimationsPauser() { return ProceduralAnimationPauser(*this); }
    bool IsProceduralAnimationsPaused() const { return _isProceduralAnimationsPaused; }
    void SetIsProceduralAnimationsPaused(bool paused) { _isProceduralAnimationsPaused = paused; }
    /// Counts the effects that make the head hang.
    int ModifierHeadDown() const { return _modifierHeadDown; }
    void SetModifierHeadDown(int count) { _modifierHeadDown = count; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;
    bool CanPlay() const { return _characterAnimationInfo && Animator(); }

    void GameCharacterPostHit(game::GameCharacter& sender, const HitResult& hitResult, engine::Vec3 damagePosition,
                              game::GameCharacter* source);
    void GameCharacterPostKilled();
    void GameCharacterStateChanged();
    engine::Routine ListenToDashes();
    engine::Routine StumbleAfterFailedDash();

    void SetHeadTarget(game::GameCharacter* target);
    void ChooseHeadTarget();
    engine::Vec3 WantedLookPoint(const engine::Node& head, float maxAngle) const;

    engine::Ref<CharacterAnimationInfo> _characterAnimationInfo;
    /// After a dash that failed.
    engine::WiredEvent _onStumble;

    engine::Ref<game::GameCharacter> _gameCharacter;
    engine::Ref<game::GameCharacterFX> _gameCharacterFX;
    mutable engine::Ref<engine::Animator> _animator;
    float _hurtDamageTimeReference = -1;
    ActionAnimation _latestActionAnimation = ActionAnimation::Light;
    float _attackTimeNormalized = 1;

    engine::Ref<engine::TailAnimator> _tailAnimator;
    float _smoothTailAnimatorVelocity = 0;
    bool _isProceduralAnimationsPaused = false;
    int _proceduralAnimationsPauserValue = 0;

    int _modifierHeadDown = 0;
    float _headTrackingTargetUpdateTimeLeft = 0;
    engine::Ref<game::GameCharacterFX> _headTrackingTargetFX;
    /// None until the first look of a life.
    std::optional<engine::Vec3> _headTrackingCurrentTarget;
    engine::Quat _animatedHeadRotation, _trackedHeadRotation;
    engine::Vec3 _smoothHeadTrackingVelocity;
    engine::Quat _headTransformRotationCorrection, _headTransformInverseRotationCorrection;
};

}  // namespace game
