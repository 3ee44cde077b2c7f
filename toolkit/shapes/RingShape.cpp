/*
 * Draws a band segment by segment, each with three points of its own and three triangles that also
 * reach into the next segment's points. Segments sets the counts for the mesh and both outlines
 * alike.
 */
#include "toolkit/shapes/RingShape.h"

namespace toolkit {

using namespace engine;

void RingShape::Describe(Type<RingShape>& type) {
    type.Base<Shape>();
    type.Field("_radius", &RingShape::_radius).Between(0.1f, 10);
    type.Field("_width", &RingShape::_width).Between(0.1f, 10);
}

void RingShape::Set(float radius, float width) {
    if (!Differs(_radius, radius) && !Differs(_width, width)) return;
    _radius = Clamp(radius, 0, MaxRadius);
    _width = width;
    Redraw();
}

int RingShape::Segments() const {
    // The outer outline takes two points a segment, so half the border limit is the most that
    // fits. Radius 1 and width 0.3 give a length of 7.23, hence 8 segments.
    return PointsAlong(2 * Pi * OuterRadius(), VerticesMaxDistance, 3, MaxBorderPoints / 2);
}

void RingShape::Draw(Buffers& buffers) const {
    const int segments = Segments();
    const auto place = [&](int index, float segment, bool isOuter) {
        const float along = segment / static_cast<float>(segments);
        const Vec3 direction(std::cos(2 * Pi * along), 0, std::sin(2 * Pi * along));
        buffers.UVs[index] = {along, isOuter ? 1 : 0};
        return buffers.Vertices[index] = direction * (isOuter ? OuterRadius() : InnerRadius());
    };

    // The longer outer edge gets two points for each of the inner one.
    for (int i = 0; i < segments; ++i) {
        const int first = 3 * i;
        const auto segment = static_cast<float>(i);
        buffers.Borders[1][2 * i] = place(first, segment, true);
        buffers.Borders[0][i] = place(first + 1, segment, false);
        buffers.Borders[1][2 * i + 1] = place(first + 2, segment + 0.5f, true);
        // Points and triangles both advance by three a segment, so first numbers either. The next
        // segment's outer and inner points are first + 3 and first + 4; with 8 segments the last
        // one uses 24 and 25, the seam.
        buffers.SetTriangle(first, first + 2, first, first + 1);
        buffers.SetTriangle(first + 1, first + 2, first + 1, first + 4);
        buffers.SetTriangle(first + 2, first + 2, first + 4, first + 3);
    }

    // The seam repeats the first two points at the far end of the texture.
    for (int i = 0; i < 2; ++i) {
        buffers.Vertices[3 * segments + i] = buffers.Vertices[i];
        buffers.UVs[3 * segments + i] = {1, buffers.UVs[i].y};
    }
}

}  // namespace toolkit
