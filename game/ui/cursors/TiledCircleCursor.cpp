/*
 * Builds a flat ring mesh of separate tiles in code and colours it through the renderer's own
 * material. OnCreate hands the mesh to the renderer and draws it once; after that the setters for
 * radius, thickness and fill go through Change, which rebuilds the whole mesh when a value
 * differs. Neighbouring tiles are joined by quads across the gaps, so the mesh is one closed band.
 */
#include "game/ui/cursors/TiledCircleCursor.h"

#include "engine/render/MeshRenderer.h"

namespace game {

using namespace engine;

void TiledCircleCursor::Describe(Type<TiledCircleCursor>& type) {
    type.Requires<MeshRenderer>();
    // Draw divides by TileCount and by Resolution + 1, so these limits keep both above zero. Code
    // that writes the two public fields must keep to them as well, and call Draw itself.
    type.Field("TileCount", &TiledCircleCursor::TileCount).AtLeast(1);
    type.Field("Resolution", &TiledCircleCursor::Resolution).AtLeast(0);
    type.Field("_radius", &TiledCircleCursor::_radius).Above(0);
    type.Field("_thickness", &TiledCircleCursor::_thickness).Above(0);
    type.Field("_fillRatio", &TiledCircleCursor::_fillRatio);
}

void TiledCircleCursor::OnCreate() {
    Initialize();
    Draw();
}

void TiledCircleCursor::Initialize() {
    // The filter gets the address of a member, so the mesh belongs to this component and later
    // edits to it need no new assignment.
    GetNode().GetOrAddComponent<MeshFilter>().SetSharedMesh(&_mesh);
    MeshRenderer& renderer = *GetComponent<MeshRenderer>();
    renderer.CastShadows = renderer.ReceiveShadows = false;
}

Material& TiledCircleCursor::OwnMaterial() const {
    MeshRenderer& renderer = *GetComponent<MeshRenderer>();
    if (!renderer.SharedMaterial()) renderer.SetSharedMaterial(Material::Default());
    return *renderer.OwnMaterial();
}

Color TiledCircleCursor::Color() const {
    return OwnMaterial().GetColor();
}

void TiledCircleCursor::SetColor(engine::Color color) {
    OwnMaterial().SetColor(color);
}

void TiledCircleCursor::Change(float& field, float value) {
    // The field takes the new value before Draw reads it. An equal value costs no rebuild, which
    // matters to callers that set the ratio each frame.
    if (std::exchange(field, value) != value) Draw();
}

void TiledCircleCursor::Draw() {
    // All angles: of a tile, of half its solid part, of the gap to either side, and of a whole round end.
    const float tile = 2 * Pi / static_cast<float>(TileCount);
    // With 8 tiles a tile spans 45 degrees; a fill of 0.2 makes half its solid part 4.5 degrees
    // and leaves a gap of 18 to either side.
    const float half = tile * Clamp01(_fillRatio) / 2;
    const float gap = tile / 2 - half;
    // A round end is half as long as the ring is thick. A radius of 1 and a thickness of 0.15 give
    // about 4.3 degrees. The limit of 1 keeps asin defined when the ring is thicker than its
    // diameter.
    const float cap = _thickness > 0 && _radius > 0 ? std::asin(std::min(_thickness / 2 / _radius, 1.f)) : 0;
    // An end that has no room is cut short, and so is its part of the texture.
    const float end = std::min(gap, cap);
    // Is 0 while the end has all its room and reaches 0.5 when the gap has closed.
    const float endU = cap > 0 ? (1 - end / cap) / 2 : 0;

    MeshData& mesh = _mesh.Edit();
    mesh.Clear();
    const auto addPair = [&](float angle, float innerU, float outerU) {
        const Vec3 outward(std::cos(angle), 0, std::sin(angle));
        mesh.Positions.insert(mesh.Positions.end(),
                              {outward * (_radius - _thickness / 2), outward * (_radius + _thickness / 2)});
        mesh.UVs.insert(mesh.UVs.end(), {{innerU, 0}, {outerU, 1}});
    };
    for (int k = 0; k < TileCount; ++k) {
        const float start = tile * static_cast<float>(k) - half;
        addPair(start - end, 0, endU);
        // Both ends of the solid part are included, which makes Resolution + 2 pairs. With the two
        // outer pairs, a Resolution of 3 gives 7 pairs or 14 vertices, and VerticesPerTile must
        // agree with that.
        for (int j = 0; j <= Resolution + 1; ++j) {
            addPair(start + 2 * half * static_cast<float>(j) / static_cast<float>(Resolution + 1), 0.5f, 0.5f);
        }
        addPair(start + 2 * half + end, 0, endU);
    }

    // The first quad of a tile is split the other way, so that both of its ends look alike.
    const int count = VerticesLength();
    // Each step joins a pair to the next one, and the remainder ties the last pair to the first:
    // of 112 vertices, the pair at 110 connects to 0 and 1.
    for (int inner = 0; inner < count; inner += 2) {
        const int outer = inner + 1, nextInner = (inner + 2) % count, nextOuter = (inner + 3) % count;
        if (inner % VerticesPerTile() == 0) {
            mesh.Indices.insert(mesh.Indices.end(), {inner, nextInner, nextOuter, inner, nextOuter, outer});
        } else {
            mesh.Indices.insert(mesh.Indices.end(), {inner, nextInner, outer, outer, nextInner, nextOuter});
        }
    }
    mesh.Normals.assign(mesh.Positions.size(), Up);
}

}  // namespace game
