/*
 * Reads a light's fields from content and keeps the light in the scene's list while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::Kind);
    type.Field("color", &Light::_color);
    type.Field("intensity", &Light::_intensity).AtLeast(0);
    type.Field("range", &Light::Range).Above(0);
    type.Field("cookie", &Light::Cookie);
    type.Field("cookieSize", &Light::CookieSize).Above(0);
    type.Field("shadows", &Light::Shadows);
    type.Field("cullingMask", &Light::CullingMask);
}

void Light::OnEnable() {
    RenderScene::Get().Lights.push_back(this);
}

void Light::OnDisable() {
    // OnEnable stored the bare pointer, so it must go before the light is destroyed.
    std::erase(RenderScene::Get().Lights, this);
}

}  // namespace engine
