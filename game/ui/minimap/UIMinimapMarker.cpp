/*
 * Ties a pooled dot to one character: SetCharacter subscribes to that character's events, which
 * switch the dot on or off and fill its health image. The minimap calls UpdateMarker after each
 * frame to place it, and passes null to SetCharacter before handing the dot back to the pool.
 */
#include "game/ui/minimap/UIMinimapMarker.h"

#include "engine/canvas/graphics/Image.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/HealthRatio.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;

void UIMinimapMarker::Describe(Type<UIMinimapMarker>& type) {
    type.Requires<engine::RectTransform>();
    type.Field("_healthFill", &UIMinimapMarker::_healthFill);
}

RectTransform& UIMinimapMarker::RectTransform() const {
    return *GetComponent<engine::RectTransform>();
}

void UIMinimapMarker::SetCharacter(game::GameCharacter* character, bool detectBuildings) {
    // Dropping the old subscriptions first lets a reused marker change characters without hearing
    // from the former one. Passing null only detaches.
    if (_gameCharacter) {
        _gameCharacter->DetectionChanged.RemoveAll(this);
        _gameCharacter->StatsChanged.RemoveAll(this);
    }
    _gameCharacter = character;
    _detectBuildings = detectBuildings;
    if (!character) return;

    character->DetectionChanged.Add(this, &UIMinimapMarker::DetectionChanged);
    DetectionChanged();
    // StatsChanged uses _healthFill unchecked, so it is subscribed and called only when there is
    // one.
    if (!_healthFill) return;
    character->StatsChanged.Add(this, &UIMinimapMarker::StatsChanged);
    StatsChanged();
}

void UIMinimapMarker::DetectionChanged() {
    GetNode().SetActive(_gameCharacter->IsSeenByPlayer());
}

void UIMinimapMarker::StatsChanged() {
    _healthFill->SetFillAmount(HealthRatio(*_gameCharacter));
}

void UIMinimapMarker::UpdateMarker(const Rect& containerRect, const Rect& plondraInnerBounds, float minimapScale) {
    if (!_gameCharacter) return;
    Node& node = GetNode();
    const Vec2 position = toolkit::Vector3Extender::ToVector2XZ(_gameCharacter->PositionCenter());
    // This only switches the dot off; switching it on is left to DetectionChanged.
    if (!plondraInnerBounds.Contains(position) && !GameCharacter::IsPlayer(_gameCharacter)) node.SetActive(false);
    if (!node.IsActiveSelf()) return;
    // The place within the room's ground is carried over to the container. On ground from -20 to
    // 20, x = 10 is 0.75 of the way, which is 50 in a container from -100 to 100.
    node.SetLocalPosition(Vec3(containerRect.NormalizedToPoint(plondraInnerBounds.PointToNormalized(position)), 0));
    // Undoes the map's scale, so at 0.5 the dot is scaled by 2 and keeps its size. The test avoids
    // dividing by zero.
    if (minimapScale > 0) node.SetLocalScale(Vec3(1 / minimapScale));
}

}  // namespace game
