/*
 * Declares a disc whose point count follows from its radius.
 */
#pragma once

#include "toolkit/shapes/Shape.h"

namespace toolkit {

/// A disc.
class CircleShape : public Shape {
public:
    static constexpr float VerticesMaxDistance = 0.2f;

    static void Describe(engine::Type<CircleShape>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Resize(_radius, radius); }

    int VerticesLength() const override;
    // A fan over n points has n - 2 triangles: 32 points give 30, so 90 indices.
    int IndicesLength() const override { return 3 * VerticesLength() - 6; }

private:
    void Draw(Buffers& buffers) const override;

    float _radius = 1;
};

}  // namespace toolkit
