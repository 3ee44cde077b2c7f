/*
 * Draws a rectangle from four corners and two triangles. The size setters redraw on a real change,
 * and then refit the direction line where the length may have changed.
 */
#include "toolkit/shapes/RectangleShape.h"

namespace toolkit {

using namespace engine;

void RectangleShape::Describe(Type<RectangleShape>& type) {
    type.Base<Shape>();
    type.Field("_length", &RectangleShape::_length);
    type.Field("_width", &RectangleShape::_width);
    type.Field("_centerOnEdge", &RectangleShape::_centerOnEdge);
    type.Field("_drawDirection", &RectangleShape::_drawDirection);
}

void RectangleShape::SetLength(float length) {
    if (Resize(_length, length)) UpdateDirectionLine();
}

void RectangleShape::SetCenterOnEdge(bool centerOnEdge) {
    // Stores the flag and learns the old one in a single step, so only a flip redraws.
    if (std::exchange(_centerOnEdge, centerOnEdge) != centerOnEdge) Redraw();
}

void RectangleShape::Set(float length, float width) {
    if (!Differs(_length, length) && !Differs(_width, width)) return;
    _length = length;
    _width = width;
    Redraw();
    UpdateDirectionLine();
}

void RectangleShape::Set(float length, float width, bool centerOnEdge) {
    SetCenterOnEdge(centerOnEdge);
    Set(length, width);
}

void RectangleShape::SetDrawDirection(bool drawDirection) {
    _drawDirection = drawDirection;
    UpdateDirectionLine();
}

void RectangleShape::Draw(Buffers& buffers) const {
    static constexpr std::array<Vec2, 4> Corners{{{1, 0}, {0, 0}, {0, 1}, {1, 1}}};
    // With length 4 the corners run from z = -2 to 2 when centred, and from 0 to 4 otherwise.
    const float back = _centerOnEdge ? 0 : -_length / 2;
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner = Corners[i];
        buffers.Borders[0][i] = buffers.Vertices[i] = {(corner.x - 0.5f) * _width, 0, back + corner.y * _length};
        buffers.UVs[i] = corner;
    }
    // The two halves share the diagonal from corner 0 to corner 2.
    buffers.SetTriangle(0, 1, 2, 0);
    buffers.SetTriangle(1, 2, 3, 0);
}

}  // namespace toolkit
