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
    /// The part of the texture that is shown, in fractions.
    Rect UVRect() const { return _uvRect; }
    void SetUVRect(Rect rect) { _uvRect = rect; }

    void Paint(CanvasPainter& painter, const Rect& rect) const override;

private:
    Ref<engine::Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
