#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

class Texture;

/// A texture of any kind, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    engine::Texture* Texture() const { return _texture; }
    void SetTexture(engine::Texture* texture);

    void Paint(CanvasPainter& painter, const Rect& rect) const override;

private:
    Ref<engine::Texture> _texture;
};

}  // namespace engine
