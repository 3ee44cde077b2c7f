/*
 * Registers the fields common to graphics and answers their touch test, leaving the drawing to
 * derived classes.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/render/materials/Material.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color);
    type.Field("material", &Graphic::_material);
    type.Field("touchable", &Graphic::_touchable);
}

void Graphic::SetMaterial(engine::Material* material) {
    _material = material;
}

// The whole rectangle counts, whatever shape is painted in it.
bool Graphic::CatchesTouchAt(Vec2 localPoint) const {
    return _touchable && Transform().LocalRect().Contains(localPoint);
}

}  // namespace engine
