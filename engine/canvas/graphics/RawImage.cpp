#include "engine/canvas/graphics/RawImage.h"

#include "engine/canvas/graphics/CanvasPainter.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::_texture);
    type.Field("uvRect", &RawImage::_uvRect);
}

void RawImage::SetTexture(engine::Texture* texture) {
    _texture = texture;
}

void RawImage::Paint(CanvasPainter& painter, const Rect& rect) const {
    painter.Quad(rect, _texture, _uvRect, Color());
}

}  // namespace engine
