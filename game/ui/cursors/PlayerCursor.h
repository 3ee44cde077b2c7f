#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Game;
class GameCharacter;
class PlayerInput;
class TiledCircleCursor;

/// The ring under the player. It closes while enemies are aware of the player, reddens with fatigue, and carries a
/// marker that points and stretches with the joystick.
class PlayerCursor : public engine::Component {
public:
    static void Describe(engine::Type<PlayerCursor>& type);

    void Initialize(PlayerInput& playerInput);

private:
    void OnAfterFrame() override;
    void OnDestroy() override;

    void UpdateRings();
    void UpdateDirection();
    void PlayerInputDashExecuted();
    void GameIsPausedChanged(Game& sender);

    engine::Ref<engine::Node> _directionTransform;
    engine::Ref<TiledCircleCursor> _tiledCircleCursor;
    engine::Ref<TiledCircleCursor> _tiledCircleCursorGlow;
    engine::Ref<engine::SpriteRenderer> _directionSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _directionGlowSpriteRenderer;

    engine::Ref<engine::Animator> _directionSpriteAnimator;
    engine::Ref<PlayerInput> _playerInput;
    engine::Ref<GameCharacter> _playerCharacter;
    float _smoothFillRatioVelocity = 0;
    float _latestDashTime = -engine::Infinity;
};

}  // namespace game
