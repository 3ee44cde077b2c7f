/*
 * Turns a camera's settings and its node's position and rotation into matrices, and converts
 * points between world, viewport and screen. Both directions rest on HalfView, as the projection
 * does, so they agree with what is drawn. The screen versions only scale the viewport ones by the
 * pixel size. Enabled cameras list themselves in RenderScene, where Main looks for one.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/Screen.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

/// Half the width and height that the camera sees at that distance.
Vec2 HalfView(const Camera& camera, float distance) {
    // At 90 degrees and distance 2, half the height is 2 * tan(45 degrees) = 2. An orthographic
    // view is equally large at every distance.
    const float half =
        camera.Orthographic ? camera.OrthographicSize : distance * std::tan(camera.FieldOfView * DegToRad / 2);
    return {half * camera.Aspect(), half};
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("main", &Camera::IsMain);
    type.Field("fieldOfView", &Camera::FieldOfView).Between(1, 179);
    type.Field("orthographic", &Camera::Orthographic);
    type.Field("orthographicSize", &Camera::OrthographicSize).Above(0);
    type.Field("nearClip", &Camera::NearClip);
    type.Field("farClip", &Camera::FarClip);
    type.Field("clear", &Camera::Clear);
    type.Field("backgroundColor", &Camera::BackgroundColor);
    type.Field("cullingMask", &Camera::CullingMask);
    type.Field("depth", &Camera::Depth);
    type.Field("targetTexture", &Camera::TargetTexture);
    type.Field("keepsScreenAspect", &Camera::KeepsScreenAspect);
    type.Field("depthMode", &Camera::DepthMode);
}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = RenderScene::Get().Cameras;
    // OnEnable appends, so the search runs from the back.
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return camera->IsMain; });
    return found == cameras.rend() ? nullptr : *found;
}

Vec2 Camera::PixelSize() const {
    return TargetTexture ? Vec2(TargetTexture->Width(), TargetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = KeepsScreenAspect ? Screen::Size() : PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    // Undoes the node's placement: a point p becomes back * (p - position).
    const Quat back = Inverse(GetNode().Rotation());
    return Compose(back * -GetNode().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    // The frustum's sides are given at the near plane, so they are measured there.
    const Vec2 half = HalfView(*this, NearClip);
    return Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = Inverse(GetNode().Rotation()) * (world - GetNode().Position());
    const Vec2 half = HalfView(*this, seen.z);
    // A perspective view has no extent at distance 0, so (0, 0) stands in for a division by zero.
    // With a half height of 2, a seen y of 1 gives 1 / 2 * 0.5 + 0.5 = 0.75.
    return {half.y == 0 ? Vec2() : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

float Camera::PixelsPerUnitAt(Vec3 world) const {
    // The distance is measured along the view direction, as in the projection, not straight to the
    // point.
    return PixelSize().y / (2 * HalfView(*this, Dot(world - GetNode().Position(), GetNode().Forward())).y);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) * 2.f - 1.f) * HalfView(*this, viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Camera::SightLine Camera::ScreenPointToRay(Vec2 screen) const {
    // Two points under the same pixel give the direction for perspective and orthographic views
    // alike.
    const Vec3 origin = ScreenToWorldPoint({screen, NearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

void Camera::OnEnable() {
    RenderScene::Get().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Get().Cameras, this);
}

}  // namespace engine
