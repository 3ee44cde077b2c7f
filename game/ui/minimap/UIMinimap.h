#pragma once

#include <memory>

#include "engine/core/Curve.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class Texture;
}  // namespace engine

namespace game {

class Game;
class GameCharacter;
class MapInfo;
class MinimapGenerator;
class UIMinimapMarker;

/// The HUD's map of the room, with a dot for each character. The room's stage chooses its manner: whole and fixed; or
/// in a window that follows the player and expands to a view in which the unvisited parts are fogged. One room that
/// hides it does so for the rest of the scene.
class UIMinimap : public engine::Component {
public:
    static void Describe(engine::Type<UIMinimap>& type);
    UIMinimap();
    ~UIMinimap() override;

    /// The window, or the fixed map's holder.
    engine::RectTransform& Content() const;
    engine::Image& MinimapImage() const;

    /// Only for a map that scrolls. Game time stands still while it is expanded.
    void ToggleExpand();
    /// Whether the fog is drawn.
    void ToggleRevealMap(bool isOn);

    /// The map's pixels to one of the fog's.
    float RevealMapReductionFactor = 7;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void Validate(engine::Reader& reader) const override;

    void MapInfoChanged();
    void Draw(const MapInfo& room);
    void PutMapIn(engine::Node& holder);
    void ResetMarkers();
    void CharacterRegistered(Game& game, GameCharacter& character);
    void CharacterUnregistered(Game& game, GameCharacter& character);
    void Scroll(const UIMinimapMarker* playerMarker);
    void Reveal(engine::Vec2 playerPosition);

    engine::Ref<MinimapGenerator> _minimap;
    engine::Ref<engine::Image> _minimapBorder;
    engine::Ref<engine::RectTransform> _fixedContainer;
    /// The parents of these two are the window and the expanded view.
    engine::Ref<engine::RectTransform> _scrollingContainer;
    engine::Ref<engine::RectTransform> _expandedContainer;
    /// The brush's strength, from its rim (0) to its centre (1).
    engine::Curve _revealBrushFalloff{{{.Time = 0, .Value = 0, .OutSlope = 30}, {.Time = 0.1f, .Value = 1}}};
    engine::Ref<engine::RectTransform> _markersContainer;
    engine::Ref<UIMinimapMarker> _playerMarkerOriginal;
    engine::Ref<UIMinimapMarker> _allyMarkerOriginal;
    engine::Ref<UIMinimapMarker> _enemyMarkerOriginal;
    /// Only held.
    engine::Ref<UIMinimapMarker> _interactable;

    std::vector<engine::Ref<UIMinimapMarker>> _markers;
    bool _scroll = false;
    /// Map pixels to a world unit, when scrolling.
    float _zoom = 5;
    bool _reveal = false;
    bool _detectBuildings = false;
    std::unique_ptr<engine::Material> _material;
    /// Grey: 0 is fogged and 1 revealed. Null without fog.
    std::unique_ptr<engine::Texture> _revealMap;
    /// The room's ground, and the same with the map's margin.
    engine::Rect _plondraInnerBounds;
    engine::Rect _plondraOuterBounds;
    bool _isMapLoaded = false;
    bool _isExpanded = false;
    engine::Vec2 _lastPlayerWorldPos;
    bool _firstUpdate = true;
};

}  // namespace game
