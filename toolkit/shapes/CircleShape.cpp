/*
 * Draws a disc as a fan of triangles over points spaced evenly round its rim.
 */
#include "toolkit/shapes/CircleShape.h"

namespace toolkit {

using namespace engine;

void CircleShape::Describe(Type<CircleShape>& type) {
    type.Base<Shape>();
    type.Field("_radius", &CircleShape::_radius).Between(0.1f, 10);
}

// Radius 1 gives 6.28 / 0.2, rounded up to 32 points; above about 8.15 the cap of 256 holds.
int CircleShape::VerticesLength() const {
    return PointsAlong(2 * Pi * _radius, VerticesMaxDistance, 3, MaxBorderPoints);
}

void CircleShape::Draw(Buffers& buffers) const {
    const int count = VerticesLength();
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * Pi / static_cast<float>(count) * static_cast<float>(i);
        const Vec2 direction(std::cos(angle), std::sin(angle));
        buffers.Borders[0][i] = buffers.Vertices[i] = Vec3(direction.x, 0, direction.y) * _radius;
        buffers.UVs[i] = direction * 0.5f + 0.5f;
    }
    // Taking k + 2 before k + 1 makes the faces point up, like the normals.
    for (int k = 0; k < count - 2; ++k) buffers.SetTriangle(k, 0, k + 2, k + 1);
}

}  // namespace toolkit
