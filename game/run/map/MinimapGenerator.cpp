/*
 * Paints a room from above by casting down once or twice for each pixel, and shows the result in
 * the Image on the same node. Generate settles the pixel size from the zoom or the parent's
 * rectangle, lays out the rectangles, then fills a texture and wraps it in a sprite. The layer of
 * the collider that was hit picks the colour, so the room's colliders must be in place first.
 * Texture and sprite are owned here; the Image is handed a plain pointer.
 */
#include "game/run/map/MinimapGenerator.h"

#include <algorithm>

#include "engine/canvas/graphics/Image.h"
#include "engine/physics/Physics.h"
#include "game/run/Layer.h"
#include "game/run/map/MapInfo.h"

namespace game {

using namespace engine;

namespace {

constexpr int MaxPixels = 4096;

int ToPixels(float size) {
    return std::clamp(ToInt(size), 0, MaxPixels);
}

// Fills one side of the area and derives the other from the ratio of width to height. In an area
// of 200 by 100, ratio 4 exceeds 2 and gives 200 by 50, while ratio 1 gives 100 by 100. An area of
// 0 by 0 yields no pixels, as the comparison with NaN fails and the height is 0.
glm::ivec2 FitInto(Vec2 area, float ratio) {
    if (ratio > area.x / area.y) {
        const int width = ToPixels(area.x);
        return {width, ToPixels(static_cast<float>(width) / ratio)};
    }
    const int height = ToPixels(area.y);
    return {ToPixels(ratio * static_cast<float>(height)), height};
}

}  // namespace

void MinimapGenerator::Describe(Type<MinimapGenerator>& type) {
    type.Requires<Image>();
    type.Field("_raycastedLayers", &MinimapGenerator::_raycastedLayers);
    type.Field("_terrainColor", &MinimapGenerator::_terrainColor);
    type.Field("_outOfBoundsTint", &MinimapGenerator::_outOfBoundsTint);
    type.Field("_backgroundColor", &MinimapGenerator::_backgroundColor);
    type.Field("_colorScheme", &MinimapGenerator::_colorScheme);
    type.Field("_colorSchemeLayers", &MinimapGenerator::_colorSchemeLayers);
    type.Field("_uiMargin", &MinimapGenerator::_uiMargin).Required();
    type.Field("_sphereCastRadius", &MinimapGenerator::_sphereCastRadius).AtLeast(0);
}

void MinimapGenerator::Validate(Reader& reader) const {
    // ColorOfLayer uses a mask's index to look up its colour, so a missing colour would make at()
    // throw.
    if (_colorScheme.size() != _colorSchemeLayers.size()) {
        reader.Error("_colorScheme and _colorSchemeLayers differ in length: give each mask one colour");
    }
    // The first matching mask wins in ColorOfLayer, so the colour of a repeated one could never
    // show.
    const auto isRepeated = [this](LayerMask mask) { return std::ranges::count(_colorSchemeLayers, mask) > 1; };
    if (std::ranges::any_of(_colorSchemeLayers, isRepeated))
        reader.Error("_colorSchemeLayers repeats a mask: drop one");
}

void MinimapGenerator::Generate(const MapInfo& mapInfo, bool scrollable, float zoom, Vec2 margin) {
    _mapMargin = margin;
    const Vec2 inner{mapInfo.Width(), mapInfo.Height()};
    const Vec2 outer = inner + 2.0f * margin;
    RectTransform& rect = Transform();
    const Vec2 area = rect.ParentRect() ? rect.ParentRect()->Size() : Vec2();
    const glm::ivec2 pixels =
        scrollable ? glm::ivec2(ToPixels(outer.x * zoom), ToPixels(outer.y * zoom)) : FitInto(area, outer.x / outer.y);

    const Vec2 size(pixels);
    if (!scrollable) rect.SetAnchors(Vec2(1), Vec2(1));
    rect.SetSizeDelta(size);
    // Puts the rectangle's own top right corner on the anchor: with a pivot of 0.5, a width of 200
    // is moved by -100.
    rect.SetAnchoredPosition(scrollable ? Vec2() : size * (rect.Pivot() - 1.0f));
    // The margin's share of the picture, taken off both sides: a margin of 4 in an outer width of
    // 40 takes 40 of 200 pixels.
    _uiMargin->SetSizeDelta(-2.0f * margin / outer * size);

    _minimap = GenerateTexture(mapInfo, pixels.x, pixels.y, outer, inner);
    _sprite = std::make_unique<Sprite>(*_minimap, Rect::FromMinMax({}, Vec2(_minimap->Width(), _minimap->Height())));
    Image& image = *GetComponent<Image>();
    image.SetSprite(_sprite.get());
    image.SetEnabled(true);
}

std::unique_ptr<Texture> MinimapGenerator::GenerateTexture(const MapInfo& mapInfo, int width, int height,
                                                           Vec2 outerSize, Vec2 innerSize) const {
    // The caller wraps the result in a sprite, so even an empty picture needs a texture.
    if (width < 1 || height < 1) return std::make_unique<Texture>(1, 1);

    const Vec3 center = mapInfo.Center();
    const Vec3 corner = center + RaycastOrigin - Vec3(outerSize.x, 0, outerSize.y) / 2.0f;
    // One unit more than the starting height, so the casts reach just below the room's centre.
    const float length = std::abs(RaycastOrigin.y) + 1;
    const float step = outerSize.y / static_cast<float>(height);
    const Rect room{center.x - innerSize.x / 2, center.z - innerSize.y / 2, innerSize.x, innerSize.y};
    LayerMask everything = _raycastedLayers;
    for (const LayerMask mask : _colorSchemeLayers) everything = everything | mask;

    std::vector<Color32> pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Vec3 origin = corner + Vec3(column + 1, 0, row) * step;
            // Obstacles are tried first and win over whatever the ray would meet, even if that
            // lies higher.
            auto hit = Physics::SphereCast(origin, _sphereCastRadius, -Up, length, Layer::MaskObstaclePhysicLowHigh());
            if (!hit) hit = Physics::Raycast(origin, -Up, length, everything);
            Color color = hit ? ColorOfLayer(hit->Collider->GetNode().Layer()) : _backgroundColor;
            if (hit && !room.Contains({origin.x, origin.z})) {
                // The tint's alpha serves as the blend's weight, so the colour itself is made
                // opaque to keep the picture from fading. Pixels without a hit keep the plain
                // background.
                color = Lerp(color, _outOfBoundsTint.WithAlpha(1), _outOfBoundsTint.a);
            }
            pixels.emplace_back(color);
        }
    }
    auto texture = std::make_unique<Texture>(width, height);
    texture->SetPixels(0, 0, width, height, pixels);
    return texture;
}

Color MinimapGenerator::ColorOfLayer(int layer) const {
    for (std::size_t i = 0; i < _colorSchemeLayers.size(); ++i) {
        if (_colorSchemeLayers[i].Has(layer)) return _colorScheme.at(i);
    }
    return _terrainColor;
}

void MinimapGenerator::OnDestroy() {
    _sprite.reset();
    _minimap.reset();
}

}  // namespace game
