#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "game/characters/actions/ActionEnums.h"

namespace engine {
class Material;
}

namespace game {

/// A flat ring of separate tiles with round ends, whose gaps close as its fill ratio grows to 1.
///
/// Its texture is clear at u = 0, where the gaps are, and solid at u = 0.5; v runs outward.
class TiledCircleCursor : public engine::Component {
public:
    static void Describe(engine::Type<TiledCircleCursor>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness) { Change(_thickness, thickness); }
    float FillRatio() const { return _fillRatio; }
    void SetFillRatio(float fillRatio) { Change(_fillRatio, fillRatio); }
    /// Of this ring alone.
    engine::Color Color() const;
    void SetColor(engine::Color color);
    ActionAimMode AimMode() const { return ActionAimMode::Position; }

    int VerticesPerTile() const { return 2 * Resolution + 8; }
    int VerticesLength() const { return VerticesPerTile() * TileCount; }
    int IndicesLength() const { return 3 * VerticesLength(); }

    void Initialize();
    void Draw();

    int TileCount = 8;
    /// The points along a tile between its two ends.
    int Resolution = 3;

private:
    void OnCreate() override;
    void Change(float& field, float value);
    engine::Material& OwnMaterial() const;

    float _radius = 1;
    float _thickness = 0.15f;
    float _fillRatio = 0;

    engine::Mesh _mesh;
};

}  // namespace game
