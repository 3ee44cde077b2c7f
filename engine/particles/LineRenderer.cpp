/*
 * Turns a list of points into a band, whose bounds and drawing both go through `WorldPoints`.
 */
#include "engine/particles/LineRenderer.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Ribbon>();
    type.Field("points", &LineRenderer::Points);
    type.Field("worldSpace", &LineRenderer::WorldSpace);
    type.Field("loop", &LineRenderer::Loop);
}

std::span<const Vec3> LineRenderer::WorldPoints() const {
    if (WorldSpace) return Points;
    // One buffer serves all line renderers: the span answered holds only until the next call, so
    // use it at once.
    static std::vector<Vec3> buffer;
    buffer.clear();
    for (const Vec3& point : Points) buffer.push_back(GetNode().TransformPoint(point));
    return buffer;
}

Bounds LineRenderer::GetBounds() const {
    return BoundsOf(WorldPoints());
}

void LineRenderer::Draw(DrawList& list) {
    if (SharedMaterial()) DrawBand(list, WorldPoints(), Loop);
}

}  // namespace engine
