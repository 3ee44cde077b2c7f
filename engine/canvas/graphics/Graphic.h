#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/core/Color.h"

namespace engine {

class Material;
class CanvasPainter;

/// Something that a canvas draws in a rectangle.
class Graphic : public RectComponent, public ITouchTarget {
public:
    static void Describe(Type<Graphic>& type);

    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// None draws it in the ordinary way. The graphic does not own it.
    engine::Material* Material() const { return _material; }
    void SetMaterial(engine::Material* material);

    /// Whether it catches touches, however transparent it is. Images do at first, labels do not.
    bool IsTouchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }

    /// `rect` is the node's `LocalRect`.
    virtual void Paint(CanvasPainter& painter, const Rect& rect) const = 0;

private:
    bool CatchesTouchAt(Vec2 localPoint) const override;

    engine::Color _color = engine::Color::White;
    Ref<engine::Material> _material;
    bool _touchable = true;
};

}  // namespace engine
