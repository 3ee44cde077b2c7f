/*
 * Draws the depth of mesh casters, as a directional light sees them, into a square depth texture.
 * Each Draw fits a box in the light's space around the ground in view, collects the casters that
 * touch it and sends them through the painter with depth-only programs. The painter's target and
 * frame are changed on the way, so the caller must set its own again before drawing the picture.
 */
#include "engine/render/device/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

constexpr int LeastResolution = 1024, MostResolution = 2048;
/// The heights between which things receive shadows, and how far toward the sun casters are looked for.
constexpr float LowestReceiver = -1, HighestReceiver = 3, CasterReach = 40;
constexpr float FurthestSight = 150;

/// What the sun must cover, in the sun's own space. It moves in whole pixels, or edges would crawl as the camera pans.
Bounds CoveredBox(const Camera& camera, const Quat& intoSun, int resolution) {
    Bounds box{Vec3(Infinity), Vec3(-Infinity)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Camera::SightLine line = camera.ScreenPointToRay(corner * camera.PixelSize());
        for (const float height : {LowestReceiver, HighestReceiver}) {
            // From a height of 10 with a downward slope of 0.5, the line meets height -1 after 22
            // units. Level or rising lines would never meet it; the floor of 0.001 makes their
            // distance huge, and the clamp then stops it at 150.
            const float distance = (line.Origin.y - height) / std::max(-line.Direction.y, 1e-3f);
            box.Encapsulate(intoSun * (line.Origin + line.Direction * Clamp(distance, 0, FurthestSight)));
        }
    }
    // Sizes go up in steps of 2 with at least 0.5 to spare, so 19.3 becomes 20. The pixel size
    // thus holds still through small camera changes, and the spare room covers what rounding the
    // corner down takes away.
    const Vec3 size = glm::ceil(box.Size() / 2.f + 0.25f) * 2.f, pixel = size / static_cast<float>(resolution);
    const Vec3 low = glm::floor(box.Min / pixel) * pixel;
    return {low - Forward * CasterReach, low + size};
}

}  // namespace

int ShadowMap::ResolutionFor(int pictureWidth) {
    // A picture 400 wide gets 1024, 700 gets 1400, and anything from 1024 up gets 2048.
    return std::clamp(pictureWidth * 2, LeastResolution, MostResolution);
}

ShadowMap::ShadowMap(int resolution) : _resolution(resolution) {
    _list.IsForShadows = true;
    glGenTextures(1, &_texture);
    // The map is bound to its unit here and not again in Draw, so other code must leave this unit
    // alone.
    glActiveTexture(GL_TEXTURE0 + Program::ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, _resolution, _resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now answers a depth comparison instead of a depth. GLES 3 needs this mode for
    // linear filtering of a depth texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

Mat4 ShadowMap::Draw(Painter& painter, const Camera& camera, const Light& sun, FrameUniforms frame) {
    const Quat intoSun = Inverse(sun.GetNode().Rotation());
    const Bounds box = CoveredBox(camera, intoSun, _resolution);
    frame.ViewProjection =
        glm::orthoLH_NO(box.Min.x, box.Max.x, box.Min.y, box.Max.y, box.Min.z, box.Max.z) * glm::mat4_cast(intoSun);

    const Frustum frustum(frame.ViewProjection);
    _list.Begin(&camera);
    for (Renderer* renderer : RenderScene::Get().Renderers()) {
        // Tested against the sun's box and not the camera's view, so that a caster outside the
        // picture can still throw its shadow into it.
        if (As<MeshRenderer>(renderer) && renderer->CastShadows &&
            camera.CullingMask.Has(renderer->GetNode().Layer()) && frustum.Touches(renderer->GetBounds())) {
            renderer->Draw(_list);
        }
    }
    _batcher.Build(_list, frame.ViewProjection);

    painter.SetTarget(_framebuffer, _resolution, _resolution);
    painter.Clear(std::nullopt, true, false);
    painter.SetFrame(frame);
    painter.Load(_list, _batcher);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, more on steep slopes, so that lit
    // surfaces do not shadow themselves.
    glPolygonOffset(2, 8);
    for (const Batch& batch : _batcher.Opaque()) painter.Draw(batch, {.Features = {.DepthOnly = true}});
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clip space runs from -1 to 1 but texture coordinates and stored depth from 0 to 1, so
    // everything is halved and moved by 0.5.
    return Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * frame.ViewProjection;
}

}  // namespace engine
