/*
 * Keeps a ring, its glow and a direction marker at the player character's centre. Initialize links
 * them to the input and the game. After that, each frame moves the node, eases the rings' fill and
 * colour, and then shapes and turns the marker from the joystick. Dashes and pauses arrive as
 * events between frames; a dash leaves its time behind, which UpdateDirection reads.
 */
#include "game/ui/cursors/PlayerCursor.h"

#include "engine/render/SpriteRenderer.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/player/PlayerInput.h"
#include "game/run/Game.h"
#include "game/ui/cursors/TiledCircleCursor.h"

namespace game {

using namespace engine;

namespace {

/// Aiming past 1 closes the gaps in good time.
constexpr float DetectedFill = 1.1f;
constexpr float UndetectedFill = 0.2f;
constexpr float UndetectedGlowFill = 0.25f;
constexpr float FillSmoothTime = 0.1f;

constexpr Color RingColor = Color::White;
constexpr Color GlowColor{0, 0.58f, 0.8f, 1};
constexpr Color FatiguedRingColor{1, 0.34f, 0.3f, 1};
constexpr Color FatiguedGlowColor{0.72f, 0.05f, 0, 1};

/// For this long after a dash, the joystick leaves the marker's length alone.
constexpr float DashAnimationTime = 1.5f;

}  // namespace

void PlayerCursor::Describe(Type<PlayerCursor>& type) {
    type.Field("_directionTransform", &PlayerCursor::_directionTransform).Required();
    type.Field("_tiledCircleCursor", &PlayerCursor::_tiledCircleCursor).Required();
    type.Field("_tiledCircleCursorGlow", &PlayerCursor::_tiledCircleCursorGlow).Required();
    type.Field("_directionSpriteRenderer", &PlayerCursor::_directionSpriteRenderer).Required();
    type.Field("_directionGlowSpriteRenderer", &PlayerCursor::_directionGlowSpriteRenderer).Required();
}

// Must run before the marker does anything, since OnAfterFrame returns while the input or the
// character is unset. The character is looked up on the input's own node.
void PlayerCursor::Initialize(PlayerInput& playerInput) {
    _playerInput = playerInput;
    _playerCharacter = playerInput.GetComponent<GameCharacter>();
    _directionSpriteAnimator = _directionSpriteRenderer->GetComponent<Animator>();

    playerInput.DashExecuted.Add(this, &PlayerCursor::PlayerInputDashExecuted);
    Game::Instance().IsPausedChanged.Add(this, &PlayerCursor::GameIsPausedChanged);
    // The event reports changes, so the present state is taken over by hand; otherwise a marker
    // made during a pause would stay visible until the next change.
    GameIsPausedChanged(Game::Instance());
}

void PlayerCursor::OnDestroy() {
    if (_playerInput) _playerInput->DashExecuted.RemoveAll(this);
    // Asks for the instance first, as the game may already be gone when the marker is destroyed.
    if (Game::HasInstance()) Game::Instance().IsPausedChanged.RemoveAll(this);
}

void PlayerCursor::OnAfterFrame() {
    if (!_playerCharacter || !_playerInput) return;
    GetNode().SetPosition(_playerCharacter->PositionCenter());
    UpdateRings();
    UpdateDirection();
}

void PlayerCursor::UpdateRings() {
    const bool isDetected = _playerCharacter->IsDetectedByEnemies();
    // Ring and marker share one colour, so each pair is updated together: first the ring with its
    // marker, then the two glows.
    const auto update = [&](TiledCircleCursor& ring, SpriteRenderer& marker, float undetectedFill, Color color) {
        const float fill = SmoothDamp(ring.FillRatio(), isDetected ? DetectedFill : undetectedFill,
                                      _smoothFillRatioVelocity, FillSmoothTime, Infinity, Time::Delta());
        // The eased value may pass 1 on its way to 1.1, but the ring gets at most 1. Once full it
        // receives the same ratio each frame, and TiledCircleCursor skips the redraw.
        ring.SetFillRatio(std::min(fill, 1.f));
        ring.SetColor(color);
        marker.SetColor(color);
    };
    const bool isFatigued = _playerCharacter->IsFatigued();
    update(*_tiledCircleCursor, *_directionSpriteRenderer, UndetectedFill, isFatigued ? FatiguedRingColor : RingColor);
    update(*_tiledCircleCursorGlow, *_directionGlowSpriteRenderer, UndetectedGlowFill,
           isFatigued ? FatiguedGlowColor : GlowColor);
}

void PlayerCursor::UpdateDirection() {
    const Vec3 move = _playerInput->GlobalMoveDirection();
    // This is the squared length, so the marker reacts weakly to small pushes: a joystick pushed
    // halfway gives 0.25, not 0.5.
    const float push = SqrLength(move);
    const bool isIdle = push == 0;

    if (_directionSpriteAnimator) _directionSpriteAnimator->SetBool(AnimatorHash::IsPressing, isIdle);
    // Before the first dash the latest time is minus infinity, so the wait counts as over. An idle
    // joystick leaves the marker at its last length.
    if (!isIdle && Time::Now() - _latestDashTime > DashAnimationTime) {
        // The length runs from just over 0.5 to 1.25 at a full push; a push of 0.25 gives 0.6875.
        _directionSpriteRenderer->GetNode().SetLocalScale({1, 0.75f * push + 0.5f, 1});
    }
    Node& glow = _directionGlowSpriteRenderer->GetNode();
    // The glow shrinks as the push grows, from 1.6 by 2 at rest to 1.45 by 1.6 at a full push,
    // while its offset goes from -1 to -0.5.
    glow.SetLocalScale({1.6f - 0.15f * push, 2 - 0.4f * push, 1});
    glow.SetLocalPosition({0, 0.5f * push - 1, 0});
    // A zero vector has no direction to look in, so an idle marker follows the way the character
    // faces.
    _directionTransform->SetLocalRotation(LookRotation(isIdle ? _playerCharacter->Direction() : move));
}

void PlayerCursor::PlayerInputDashExecuted() {
    if (_directionSpriteAnimator) _directionSpriteAnimator->SetTrigger(AnimatorHash::Dash);
    _latestDashTime = Time::Now();
}

void PlayerCursor::GameIsPausedChanged(Game& sender) {
    _tiledCircleCursor->GetNode().SetActive(!sender.IsPaused());
    _directionSpriteRenderer->GetNode().SetActive(!sender.IsPaused());
}

}  // namespace game
