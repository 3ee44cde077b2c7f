#pragma once

#include "toolkit/shapes/Shape.h"

namespace toolkit {

/// A band around its node, with an inner and an outer outline.
class RingShape : public Shape {
public:
    static constexpr float VerticesMaxDistance = 1;
    static constexpr float MaxRadius = 16;

    static void Describe(engine::Type<RingShape>& type);

    /// To the middle of the band; kept from 0 to `MaxRadius`.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Resize(_radius, engine::Clamp(radius, 0, MaxRadius)); }
    float Width() const { return _width; }
    void SetWidth(float width) { Resize(_width, width); }
    void Set(float radius, float width);
    float OuterRadius() const { return _radius + _width / 2; }
    float InnerRadius() const { return _radius - _width / 2; }

    int VerticesLength() const override { return 3 * Segments() + 2; }
    int IndicesLength() const override { return 9 * Segments(); }
    int BordersLengthCount() const override { return 2; }
    int GetBordersLength(int index) const override { return index == 0 ? Segments() : 2 * Segments(); }

private:
    void Draw(Buffers& buffers) const override;
    int Segments() const;

    float _radius = 1;
    float _width = 0.3f;
};

}  // namespace toolkit
