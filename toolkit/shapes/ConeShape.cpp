/*
 * Draws a sector, either as a fan from its tip or, with a hole, as a strip between two arcs.
 * ArcPoints picks the density that both the reported buffer lengths and Draw use, so the two
 * agree. A new radius also moves the direction line; a new angle need not, since the line's ends
 * depend on the radii alone.
 */
#include "toolkit/shapes/ConeShape.h"

namespace toolkit {

using namespace engine;

namespace {

/// How far the direction line reaches beyond the sector, at both ends.
constexpr float DirectionOverhang = 0.5f;

}  // namespace

void ConeShape::Describe(Type<ConeShape>& type) {
    type.Base<Shape>();
    type.Field("_radius", &ConeShape::_radius);
    type.Field("_innerRadius", &ConeShape::_innerRadius);
    type.Field("_angle", &ConeShape::_angle);
    type.Field("_drawDirection", &ConeShape::_drawDirection);
}

void ConeShape::SetRadius(float radius) {
    if (Resize(_radius, radius)) UpdateDirectionLine();
}

void ConeShape::SetInnerRadius(float innerRadius) {
    if (Resize(_innerRadius, innerRadius)) UpdateDirectionLine();
}

void ConeShape::Set(float radius, float innerRadius, float angle) {
    const auto take = [](float& size, float value) {
        // Differs answers true for not-a-number, hence the separate test.
        if (!std::isnan(value) && Differs(size, value)) size = value;
    };
    take(_radius, radius);
    take(_innerRadius, innerRadius);
    take(_angle, angle);
    Redraw();
    UpdateDirectionLine();
}

void ConeShape::SetDrawDirection(bool drawDirection) {
    _drawDirection = drawDirection;
    UpdateDirectionLine();
}

void ConeShape::UpdateDirectionLine() {
    SetDirectionLine(_drawDirection, _innerRadius - DirectionOverhang, _radius + DirectionOverhang);
}

int ConeShape::ArcPoints() const {
    // The outline holds 256 points: 255 on the arc plus the tip, or 128 on each of two arcs.
    const int max = IsPointed() ? MaxBorderPoints - 1 : MaxBorderPoints / 2;
    return PointsAlong(2 * Pi * _radius * _angle / 360, VerticesMaxDistance, 2, max);
}

void ConeShape::Draw(Buffers& buffers) const {
    const auto place = [&](int index, Vec3 direction, float radius) {
        buffers.Borders[0][index] = buffers.Vertices[index] = direction * radius;
        buffers.UVs[index] = Vec2(direction.x, direction.z) * 0.5f + 0.5f;
    };
    const int count = ArcPoints();
    const auto direction = [&](int i) {
        // 32 points over 90 degrees make 31 steps, from -45 to 45. The minimum of 2 points keeps
        // the divisor above zero.
        return DirectionOfYaw(_angle / static_cast<float>(count - 1) * static_cast<float>(i) - _angle / 2);
    };

    if (IsPointed()) {
        buffers.Borders[0][0] = buffers.Vertices[0] = Vec3();
        buffers.UVs[0] = Vec2();
        for (int i = 0; i < count; ++i) place(i + 1, direction(i), _radius);
        for (int k = 0; k < count - 1; ++k) buffers.SetTriangle(k, k + 2, 0, k + 1);
        return;
    }

    // The inner arc is stored backwards, so the outline runs out along one arc and back along the
    // other. With 32 points, outer point 0 faces inner point 63.
    const int last = 2 * count - 1;
    for (int i = 0; i < count; ++i) {
        place(i, direction(i), _radius);
        place(last - i, direction(i), _innerRadius);
    }
    for (int k = 0; k < count - 1; ++k) {
        buffers.SetTriangle(2 * k, k, k + 1, last - k);
        buffers.SetTriangle(2 * k + 1, k + 1, last - 1 - k, last - k);
    }
}

}  // namespace toolkit
