#pragma once

#include "toolkit/pool/PoolItem.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GameCharacter;
class GameCharacterFX;

/// A character's dark reflection on water. It slides toward the camera and fades as the character rises.
class WaterReflectionFX : public toolkit::PoolItem {
public:
    static void Describe(engine::Type<WaterReflectionFX>& type);

    /// Binding a character also activates the reflection. Null unbinds.
    void SetCharacter(GameCharacter* character);

private:
    void OnAfterFrame() override;
    void OnDisable() override { SetCharacter(nullptr); }

    void UpdateAlpha();
    void UpdateVisibility();

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    engine::Ref<GameCharacter> _gameCharacter;
    engine::Ref<GameCharacterFX> _gameCharacterFX;
    float _altitude = 0;
    float _smoothAltitudeVelocity = 0;
};

}  // namespace game
