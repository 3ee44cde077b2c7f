#pragma once

#include "engine/render/textures/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class DrawList;

/// An enabled component with this interface on a camera's node gets the camera's finished picture, and must fill the
/// destination, usually with `Graphics::Blit`.
class ImageEffect {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

protected:
    ~ImageEffect() = default;
};

enum class DepthTextureMode { None, Depth };

/// Looks along its node's +z and draws the whole screen, or its target texture. The fields in content are the public
/// ones below in camelCase. Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z
/// of both is the distance in front of the camera.
class Camera : public Component {
public:
    /// `Depth` keeps the picture of the cameras before it.
    enum class ClearType { Color, Depth };
    struct SightLine {
        Vec3 Origin, Direction;
    };

    static void Describe(Type<Camera>& type);
    /// The enabled camera with "main": true that was enabled last; null when there is none.
    static Camera* Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    /// Ignores the node's scale.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// How large things at that place are drawn.
    float PixelsPerUnitAt(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    SightLine ScreenPointToRay(Vec2 screen) const;

    bool IsMain = false;  // "main"
    /// Vertical, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height seen.
    float OrthographicSize = 5;
    float NearClip = 0.3f, FarClip = 1000;
    ClearType Clear = ClearType::Color;
    Color BackgroundColor = Color::Black;
    LayerMask CullingMask = LayerMask::Everything();
    /// Cameras with a target texture draw first; among the rest, a lower depth does.
    float Depth = 0;
    Ref<RenderTexture> TargetTexture;
    /// Sees what a camera on the screen would, whatever the shape of its texture.
    bool KeepsScreenAspect = false;
    /// With `Depth`, creatures show through what hides them in their see-through colour.
    DepthTextureMode DepthMode = DepthTextureMode::None;

    /// Raised once the camera has drawn. The list takes lines and geometry in pixels.
    Event<DrawList&> PostRender;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
