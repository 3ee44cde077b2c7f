#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Layers.h"

namespace game {

class MapInfo;

/// Draws a room from above into the image beside it, by casting down onto the room's colliders for every pixel.
class MinimapGenerator : public engine::RectComponent {
public:
    /// Where the casts start, from the room's centre.
    static constexpr engine::Vec3 RaycastOrigin{0, 45, 0};

    static void Describe(engine::Type<MinimapGenerator>& type);
    void Validate(engine::Reader& reader) const override;

    /// Sizes the image and shows the room in it. A scrollable map has `zoom` pixels to a unit; any other fits its
    /// parent's top right corner. The margin around the room is in world units.
    void Generate(const MapInfo& mapInfo, bool scrollable, float zoom, engine::Vec2 margin);
    /// The picture covers `outerSize`, and is tinted outside `innerSize`. Row 0 is the southern edge.
    std::unique_ptr<engine::Texture> GenerateTexture(const MapInfo& mapInfo, int width, int height,
                                                     engine::Vec2 outerSize, engine::Vec2 innerSize) const;

    /// What the last generation made.
    engine::Texture* Minimap() const { return _minimap.get(); }
    engine::Vec2 MapMargin() const { return _mapMargin; }

private:
    void OnDestroy() override;

    engine::Color ColorOfLayer(int layer) const;

    engine::LayerMask _raycastedLayers;
    engine::Color _terrainColor = engine::Color::White;
    /// Its alpha is the tint's strength.
    engine::Color _outOfBoundsTint{0, 0, 0, 0.4f};
    engine::Color _backgroundColor = engine::Color::Clear;
    std::vector<engine::Color> _colorScheme{{0.5f, 0.5f, 0.5f}, {0, 1, 0}};
    std::vector<engine::LayerMask> _colorSchemeLayers{{0}, {1}};
    /// Marks the room inside the margin.
    engine::Ref<engine::RectTransform> _uiMargin;
    float _sphereCastRadius = 0;

    std::unique_ptr<engine::Texture> _minimap;
    std::unique_ptr<engine::Sprite> _sprite;
    engine::Vec2 _mapMargin;
};

}  // namespace game
