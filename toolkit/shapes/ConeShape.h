#pragma once

#include "toolkit/shapes/Shape.h"

namespace toolkit {

/// A sector that opens forward. An inner radius of 0.1 or more cuts a hole at its tip.
class ConeShape : public Shape {
public:
    static constexpr float VerticesMaxDistance = 0.2f;

    static void Describe(engine::Type<ConeShape>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float InnerRadius() const { return _innerRadius; }
    void SetInnerRadius(float innerRadius);
    /// The whole opening, in degrees.
    float Angle() const { return _angle; }
    void SetAngle(float angle) { Resize(_angle, angle); }
    /// Not-a-number leaves a size as it is.
    void Set(float radius, float innerRadius, float angle);

    bool DrawDirection() const { return _drawDirection; }
    void SetDrawDirection(bool drawDirection);
    void UpdateDirectionLine();

    int VerticesLength() const override { return IsPointed() ? ArcPoints() + 1 : 2 * ArcPoints(); }
    int IndicesLength() const override { return 3 * VerticesLength() - 6; }

private:
    void Draw(Buffers& buffers) const override;
    bool IsPointed() const { return _innerRadius < 0.1f; }
    int ArcPoints() const;

    float _radius = 4;
    float _innerRadius = 0;
    float _angle = 90;
    bool _drawDirection = false;
};

}  // namespace toolkit
