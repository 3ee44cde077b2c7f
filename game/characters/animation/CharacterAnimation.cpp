/*
 * Drives a character's animator from what the character does. Every frame the movement stats
 * become gait and speed parameters, while attacks, holds, hits, death and failed dashes arrive as
 * calls or events and become cross-fades, triggers and booleans. The component needs an animator,
 * an animation info and an owning character; without them it disables itself, and the frame update
 * relies on that instead of testing again. Event handlers are added when it is created, or later
 * for the player's dash, and are removed under the same key when it is destroyed. Much of the
 * state, such as the gait and whether an attack is held, lives in the animator's parameters and is
 * read back from there.
 */
#include "game/characters/animation/CharacterAnimation.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/TailAnimator.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/animation/CharacterAnimationInfo.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Game.h"

namespace game {

using namespace engine;

namespace {

// Keeps a given strike time above zero, however short the duration passed to Play.
constexpr float MinAttackDuration = 0.1f;
constexpr float AttackFade = 0.1f, AttackFadeHeadStart = 0.25f, HoldFade = 0.2f;
/// The share of the way to the wanted gait that is covered each frame.
constexpr float GaitEasing = 0.2f;
constexpr float TailSmoothTime = 1;
constexpr float HurtInterval = 5;
constexpr float StumbleDuration = 0.5f;

/// Their channel state, once reached, simply keeps playing.
bool KeepsChannelling(ActionAnimation animation, int comboIndex) {
    using enum ActionAnimation;
    // The first two combo steps still start a state; from index 2 on, Play leaves the animator
    // alone. UseItem is not in the list, so it is started again at every step.
    return comboIndex >= 2 && (animation == Spin || animation == ThrowMagic || animation == UseMagic);
}

}  // namespace

// Pausers are counted so that they may overlap: two of them take the count from 0 to 2, and it is
// back at 0 only when both are disposed of or OnEnable resets it.
CharacterAnimation::ProceduralAnimationPauser::ProceduralAnimationPauser(CharacterAnimation& animation)
    : _animation(animation) {
    ++animation._proceduralAnimationsPauserValue;
}

void CharacterAnimation::ProceduralAnimationPauser::Dispose() {
    // A new life has zeroed the count, perhaps before the last one's pauser is let go.
    CharacterAnimation* animation = std::exchange(_animation, nullptr);
    // The exchange above has cleared the reference, so a second Dispose takes nothing off the
    // count.
    if (animation && animation->_proceduralAnimationsPauserValue > 0) --animation->_proceduralAnimationsPauserValue;
}

void CharacterAnimation::Describe(Type<CharacterAnimation>& type) {
    type.Requires<engine::Animator>();
    type.Field("_characterAnimationInfo", &CharacterAnimation::_characterAnimationInfo);
    type.Field("_onStumble", &CharacterAnimation::_onStumble);
    type.Method("OnAttackAnimationEnded", &CharacterAnimation::OnAttackAnimationEnded);
    // The head is aimed once the presentation has turned the body.
    type.Order(10);
}

// Answers null only for a null character. If no child has the component, it is added to the node
// that carries the character's GameCharacterFX.
CharacterAnimation* CharacterAnimation::From(game::GameCharacter* character) {
    if (!character) return nullptr;
    if (auto* found = character->GetComponentInChildren<CharacterAnimation>()) return found;
    return &game::GameCharacterFX::From(character)->GetNode().GetOrAddComponent<CharacterAnimation>();
}

// Looks the animator up on first use and keeps it; while none is found, each call looks again.
// Code that uses _animator directly must have come through here or through CanPlay first.
Animator* CharacterAnimation::Animator() const {
    if (!_animator) _animator = GetComponent<engine::Animator>();
    return _animator;
}

void CharacterAnimation::SetAnimationInfo(CharacterAnimationInfo* info) {
    _characterAnimationInfo = info;
    if (info && Animator()) _animator->SetController(info->RuntimeAnimatorController());
    // The info is stored before this call because OnEnable tests it through CanPlay. A null info
    // switches the component off.
    SetEnabled(info != nullptr);
}

void CharacterAnimation::OnCreate() {
    _gameCharacterFX = GetComponent<game::GameCharacterFX>();
    _tailAnimator = GetComponentInChildren<TailAnimator>();
    if (_gameCharacterFX && _gameCharacterFX->HeadTransform()) {
        _headTransformRotationCorrection = Euler(_gameCharacterFX->HeadTransformEulerCorrection());
        // Both rotations are worked out once here, since the correction angles are read only at
        // creation.
        _headTransformInverseRotationCorrection = Inverse(_headTransformRotationCorrection);
    }
    // So a template names its controller once, in the asset.
    if (CanPlay() && !_animator->Controller())
        _animator->SetController(_characterAnimationInfo->RuntimeAnimatorController());

    _gameCharacter = GetComponentInParent<game::GameCharacter>();
    // Without a character no handler is added, which is why OnDestroy may return early in the same
    // case.
    if (!_gameCharacter) return;
    _gameCharacter->PostHit.Add(this, &CharacterAnimation::GameCharacterPostHit);
    _gameCharacter->PostKilled.Add(this, &CharacterAnimation::GameCharacterPostKilled);
    _gameCharacter->StateChanged.Add(this, &CharacterAnimation::GameCharacterStateChanged);
}

void CharacterAnimation::OnEnable() {
    _attackTimeNormalized = 1;
    _smoothHeadTrackingVelocity = {};
    _headTrackingCurrentTarget.reset();
    _proceduralAnimationsPauserValue = 0;
    _headTrackingTargetUpdateTimeLeft = 0;
    // OnFrame uses the character, the info and the animator without testing them, so the component
    // must not stay enabled when one is missing.
    if (!CanPlay() || !_gameCharacter) SetEnabled(false);
}

void CharacterAnimation::OnStart() {
    if (game::GameCharacter::IsPlayer(_gameCharacter)) Routines::StartUnbound(*this, ListenToDashes());
}

void CharacterAnimation::OnDestroy() {
    if (!_gameCharacter) return;
    _gameCharacter->PostHit.RemoveAll(this);
    _gameCharacter->PostKilled.RemoveAll(this);
    _gameCharacter->StateChanged.RemoveAll(this);
    // The handler was added with this object as its key, so it goes the same way as the others.
    // The input may be absent, or the handler never added, if the wait in ListenToDashes did not
    // finish.
    if (auto* input = _gameCharacter->GetComponent<PlayerInput>()) input->DashExecuted.RemoveAll(this);
}

void CharacterAnimation::OnFrame() {
    const GameCharacterStats& stats = _gameCharacter->Stats();
    const CharacterAnimationInfo& info = *_characterAnimationInfo;
    const float speed = _gameCharacter->IsWalking ? stats.ActualWalkSpeed() : stats.ActualMovementSpeed();
    const float runSpeed = info.RunAnimationRatio();
    // Speeds up to 1 walk, speeds from runSpeed on run, and those between blend evenly: with
    // runSpeed 4, a speed of 2.5 gives 0.5. The order of the tests keeps the divisor positive,
    // because the division is reached only when runSpeed is greater than speed and speed is
    // greater than 1.
    const float wantedGait = speed <= 1 ? 0 : speed >= runSpeed ? 1 : (speed - 1) / (runSpeed - 1);
    // Starting from a gait of 0 and wanting 0.5, the first frame reaches 0.1 and the second 0.18.
    const float gait = Lerp(_animator->GetFloat(AnimatorHash::MoveLerp), wantedGait, GaitEasing);
    const float pace = stats.IsFlying()
                           ? info.FlyAnimationSpeedMultiplier()
                           : Lerp(info.WalkAnimationSpeedMultiplier(), info.RunAnimationSpeedMultiplier(), gait);
    _animator->SetFloat(AnimatorHash::MoveLerp, gait);
    _animator->SetFloat(AnimatorHash::MoveSpeed, speed * pace);
    _animator->SetBool(AnimatorHash::IsMoving, _gameCharacter->IsMoving());
    _animator->SetBool(AnimatorHash::IsTurning, _gameCharacter->IsTurning());

    if (!_tailAnimator) return;
    // The velocity member carries the damping from one frame to the next. This brings the weight
    // back gradually after Play has dropped it to 0 at once.
    _tailAnimator->Weight = SmoothDamp(_tailAnimator->Weight, _isProceduralAnimationsPaused ? 0.f : 1.f,
                                       _smoothTailAnimatorVelocity, TailSmoothTime, Infinity, Time::Delta());
}

void CharacterAnimation::Play(ActionAnimation actionAnimation, float duration, int comboIndex) {
    _latestActionAnimation = actionAnimation;
    if (!CanPlay() || KeepsChannelling(actionAnimation, comboIndex)) return;
    // A duration that is not a number asks for the character's own attack duration. It has to be
    // tested first, because std::max would hand the not-a-number back.
    const float strikeTime = std::isnan(duration) ? _gameCharacter->Stats().ActualAttackAnimationDuration()
                                                  : std::max(duration, MinAttackDuration);

    // What was meant for the last attack must not end this one.
    _animator->ResetTrigger(AnimatorHash::AttackInterrupt);
    _animator->ResetTrigger(AnimatorHash::AttackEnd);
    _animator->SetBool(AnimatorHash::IsAttackHolding, false);

    const int state = _characterAnimationInfo->GetIDAttack(actionAnimation, comboIndex);
    const ActionAnimations::Item& item = _characterAnimationInfo->GetActionInfo(state);
    // The strike falls at Ratio of the clip, so the division gives the time for the whole clip: a
    // strike at 0.6 with a ratio of 0.5 needs 1.2.
    _attackTimeNormalized = strikeTime / item.Ratio;
    _animator->CrossFade(state, AttackFade, 0, AttackFadeHeadStart);

    _isProceduralAnimationsPaused = item.PauseProceduralAnimations;
    if (_isProceduralAnimationsPaused && _tailAnimator) _tailAnimator->Weight = 0;
}

void CharacterAnimation::PlayHold(ActionAnimation actionAnimation) {
    _latestActionAnimation = actionAnimation;
    // A hold that is already running is left alone, so repeated calls do not restart the fade. The
    // latest action is recorded all the same.
    if (!CanPlay() || IsAttackHolding()) return;
    _animator->ResetTrigger(AnimatorHash::AttackInterrupt);
    _animator->SetBool(AnimatorHash::IsAttackHolding, true);
    _animator->CrossFade(CharacterAnimationInfo::GetIDHold(actionAnimation), HoldFade);
}

void CharacterAnimation::Stop(bool isInterruption) {
    if (!CanPlay()) return;
    _animator->SetBool(AnimatorHash::IsAttackHolding, false);
    // The trigger is set only during an attack; otherwise it could stay pending with nothing to
    // end. The hold is cleared in either case.
    if (IsAttacking()) _animator->SetTrigger(isInterruption ? AnimatorHash::AttackInterrupt : AnimatorHash::AttackEnd);
}

void CharacterAnimation::PlayHurt() {
    if (Animator()) _animator->SetTrigger(AnimatorHash::Hurt);
}

bool CharacterAnimation::IsAttacking() const {
    return Animator() && _animator->GetBool(AnimatorHash::IsAttacking);
}

bool CharacterAnimation::IsAttackHolding() const {
    return Animator() && _animator->GetBool(AnimatorHash::IsAttackHolding);
}

void CharacterAnimation::GameCharacterPostHit(game::GameCharacter&, const HitResult& hitResult, Vec3,
                                              game::GameCharacter*) {
    // Only hits that inflict fatigue count. The reference time moves only when the animation
    // plays, so ignored hits do not prolong the wait: after one at 10, hits at 12 and 14 are
    // skipped and one at 15 plays.
    if (!hitResult.InflictFatigue || !CanPlay() || Time::Now() - _hurtDamageTimeReference < HurtInterval) return;
    _hurtDamageTimeReference = Time::Now();
    PlayHurt();
}

void CharacterAnimation::GameCharacterPostKilled() {
    if (Animator()) _animator->SetTrigger(AnimatorHash::Die);
}

Routine CharacterAnimation::ListenToDashes() {
    // The player and its input may not exist yet when this component starts, so the routine waits
    // for them before adding its handler.
    co_await Until([this] {
        return Game::HasInstance() && Game::Instance().Player() && _gameCharacter->GetComponent<PlayerInput>();
    });
    _gameCharacter->GetComponent<PlayerInput>()->DashExecuted.Add(this, [this](PlayerInput&, bool failed) {
        // The stumble uses _animator without a test, so Animator() has to succeed before the
        // routine starts.
        if (failed && Animator()) StartRoutine(StumbleAfterFailedDash());
    });
}

Routine CharacterAnimation::StumbleAfterFailedDash() {
    _animator->SetBool(AnimatorHash::IsStunned, true);
    _animator->Play(AnimatorHash::Stunned);
    _onStumble.Invoke();
    co_await Seconds(StumbleDuration);
    const PlayerInfo* player = _gameCharacter->GetComponent<PlayerInfo>();
    // A player knocked out during the wait stays stunned, and the boolean is left for other code
    // to clear. A character without PlayerInfo always recovers here.
    if (!player || !player->IsKnockedOut()) _animator->SetBool(AnimatorHash::IsStunned, false);
}

}  // namespace game
