/*
 * Declares a flat rectangle with a fixed four-corner mesh, so its sizes move the points but never
 * change their number.
 */
#pragma once

#include "toolkit/shapes/Shape.h"

namespace toolkit {

/// A rectangle whose length runs forward.
class RectangleShape : public Shape {
public:
    static void Describe(engine::Type<RectangleShape>& type);

    float Length() const { return _length; }
    void SetLength(float length);
    float Width() const { return _width; }
    // The direction line runs along the length, so a new width leaves it alone.
    void SetWidth(float width) { Resize(_width, width); }
    /// The rectangle starts at its node instead of being centred on it.
    bool CenterOnEdge() const { return _centerOnEdge; }
    void SetCenterOnEdge(bool centerOnEdge);
    void Set(float length, float width);
    void Set(float length, float width, bool centerOnEdge);

    bool DrawDirection() const { return _drawDirection; }
    void SetDrawDirection(bool drawDirection);
    void UpdateDirectionLine() { SetDirectionLine(_drawDirection, 0, _length); }

    // The same four corners, taken in order, also form the single outline, through the base's
    // default border length.
    int VerticesLength() const override { return 4; }
    int IndicesLength() const override { return 6; }

private:
    void Draw(Buffers& buffers) const override;

    float _length = 4;
    float _width = 1;
    bool _centerOnEdge = false;
    bool _drawDirection = false;
};

}  // namespace toolkit
