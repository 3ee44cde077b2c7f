#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws the shape of its node's graphic once more, in one colour, shifted and underneath.
class GraphicShadow : public Component {
public:
    static void Describe(Type<GraphicShadow>& type);

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    Vec2 Distance() const { return _distance; }

    /// Where each copy goes, as a multiple of the distance.
    virtual std::span<const Vec2> Directions() const;

private:
    engine::Color _color{0, 0, 0, 0.5f};
    Vec2 _distance{4, -6};
};

/// A shadow to all four corners. Labels have a better outline of their own.
class GraphicOutline final : public GraphicShadow {
public:
    std::span<const Vec2> Directions() const override;
};

}  // namespace engine
