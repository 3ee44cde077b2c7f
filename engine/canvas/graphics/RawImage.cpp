/*
 * Stretches one texture over the whole rectangle: the UVs run from 0 to 1 whatever its shape, so
 * the ratio of the texture is not kept.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/canvas/graphics/CanvasPainter.h"
#include "engine/render/textures/Texture.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::_texture);
}

void RawImage::SetTexture(engine::Texture* texture) {
    _texture = texture;
}

void RawImage::Paint(CanvasPainter& painter, const Rect& rect) const {
    painter.Quad(rect, _texture, {0, 0, 1, 1}, Color());
}

}  // namespace engine
