#pragma once

#include "engine/core/Event.h"
#include "engine/render/textures/Bitmap.h"

namespace engine {

class DrawList;
class Material;
class RenderTexture;
class Texture;

/// Draws the frame: the cameras in order, then the overlay, into a picture of the screen's size.
/// Without a device (see `Window` and `OffscreenDisplay`) it only works out what is visible.
class Graphics {
public:
    struct Statistics {
        int DrawCalls = 0, Triangles = 0;
    };

    /// Raised for each camera after its renderers, for what is no `Renderer`, such as a canvas in the world.
    /// The handler tests the camera's culling mask itself, and calls `DrawList::Sort` before it adds.
    static Event<DrawList&>& Collecting();
    /// Raised after all cameras. Positions are screen pixels from the bottom left, and z is ignored.
    /// A shader that reads u_Backdrop (shaders/blur) gets what is drawn so far, blurred by its "_Intensity".
    static Event<DrawList&>& Overlay();

    static bool HasDevice();
    /// Fills the destination with the source, which the material sees as "_MainTex". Nothing without a device.
    static void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr);

    /// For the frame loop: sends the visibility notices, and draws if there is a device and `DrawsEveryFrame`.
    static void RunFrame();
    static inline bool DrawsEveryFrame = true;
    /// Draws the world as it is now and answers the picture. Throws without a device.
    static Bitmap Capture();
    /// Of the last frame drawn.
    static Statistics LastFrame();
};

}  // namespace engine
