#pragma once

#include "engine/core/Rect.h"
#include "toolkit/pool/PoolItem.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class GameCharacter;

/// A character's dot on the minimap, shown while the player sees that character.
class UIMinimapMarker : public toolkit::PoolItem {
public:
    static void Describe(engine::Type<UIMinimapMarker>& type);

    game::GameCharacter* GameCharacter() const { return _gameCharacter; }
    engine::RectTransform& RectTransform() const;

    void SetCharacter(game::GameCharacter* character, bool detectBuildings = false);
    /// Anyone but the player loses the dot on leaving the room's rectangle.
    void UpdateMarker(const engine::Rect& containerRect, const engine::Rect& plondraInnerBounds, float minimapScale);

private:
    void OnDestroy() override { SetCharacter(nullptr); }
    void DetectionChanged();
    void StatsChanged();

    /// Optional.
    engine::Ref<engine::Image> _healthFill;

    engine::Ref<game::GameCharacter> _gameCharacter;
    /// Only stored.
    bool _detectBuildings = false;
};

}  // namespace game
