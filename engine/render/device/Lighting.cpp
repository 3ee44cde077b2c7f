/*
 * Turns a camera, the scene's lights and the render settings into the uniforms of a view. FindSun
 * chooses the directional light, or none, and DescribeView takes that choice and fills in
 * directions, colours and fog. Point lights are added last, because they are tested against the
 * view's matrix.
 */
#include "engine/render/device/Lighting.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

/// With no directional light, a view is lit from over the left shoulder.
constexpr Vec3 DefaultSunAngles{55, 40, 0};

// One shared bit is enough: masks 0110 and 0100 meet, 0110 and 1001 do not.
bool Reaches(const Light& light, const Camera& camera) {
    return (light.CullingMask & camera.CullingMask).Bits != 0;
}

void AddLamps(FrameUniforms& frame, const Camera& camera) {
    static std::vector<const Light*> lamps;
    lamps.clear();
    const Frustum frustum(frame.ViewProjection);
    for (const Light* light : RenderScene::Get().Lights) {
        if (light->Kind == Light::KindType::Point && light->Intensity() > 0 && Reaches(*light, camera) &&
            frustum.Touches(Bounds::FromCenter(light->GetNode().Position(), Vec3(light->Range * 2)))) {
            lamps.push_back(light);
        }
    }
    // Negated, so that the greatest reach comes first: intensity 2 with range 10 goes ahead of
    // intensity 3 with range 5. The id settles ties, so the lamps that make the limit do not
    // depend on the order of the scene's list.
    std::ranges::sort(lamps, {}, [](const Light* lamp) {
        return std::pair(-lamp->Intensity() * lamp->Range, lamp->GetInstanceID());
    });
    const int count = std::min(static_cast<int>(lamps.size()), MaxLamps);
    for (int i = 0; i < count; ++i) {
        frame.LampPlaces[i] = Vec4(lamps[i]->GetNode().Position(), lamps[i]->Range);
        frame.LampColors[i] = lamps[i]->GetColor() * lamps[i]->Intensity();
    }
    frame.LampCount = static_cast<float>(count);
}

}  // namespace

const Light* FindSun(const Camera& camera) {
    const Light* sun = nullptr;
    for (const Light* light : RenderScene::Get().Lights) {
        if (light->Kind != Light::KindType::Directional || !Reaches(*light, camera)) continue;
        // On equal intensity the light found first stays.
        if (!sun || light->Intensity() > sun->Intensity()) sun = light;
    }
    return sun;
}

FrameUniforms DescribeView(const Camera& camera, const Light* sun) {
    const Node& eye = camera.GetNode();
    const Vec3 toEye = -eye.Forward();
    // The default light turns with the camera: at a yaw of 90 its angles are 55 and 130. Lights
    // shine along their forward axis, hence the minus.
    const Vec3 toSun = sun ? -sun->GetNode().Forward() : Euler(DefaultSunAngles + Up * YawOf(-toEye)) * -Forward;

    FrameUniforms frame;
    frame.ViewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    frame.Eye = Vec4(eye.Position(), 1);
    frame.ToEye = Vec4(toEye, 0);
    // Taking away the part of toSun that points at the eye leaves its part across the view, so the
    // rim lies in the plane of the picture.
    frame.RimSide = Vec4(Normalized(eye.Up() + toSun - toEye * Dot(toSun, toEye)), 0);
    frame.ToSun = Vec4(toSun, 0);
    // Leaning toward the sun and the top of the picture, where a painter would put the glint.
    frame.Halfway = Vec4(Normalized(toSun * 1.4f + toEye + eye.Up() * 0.6f), 0);
    frame.SunColor = sun ? sun->GetColor() * sun->Intensity() : Color::White;
    frame.AmbientSky = RenderSettings::AmbientSkyColor;
    frame.AmbientEquator = RenderSettings::AmbientEquatorColor;
    frame.AmbientGround = RenderSettings::AmbientGroundColor;
    frame.FogColor = RenderSettings::FogColor;
    frame.FogStart = RenderSettings::FogStartDistance;
    // Fog from 20 to 60 gives 1 / 40, or 0.025 per unit. The floor avoids dividing by zero, or by
    // a negative number if the end lies before the start.
    if (RenderSettings::Fog) frame.FogDensity = 1 / std::max(RenderSettings::FogEndDistance - frame.FogStart, 1e-3f);
    frame.Time = Time::Now();
    if (sun) frame.CookieScale = 1 / sun->CookieSize;
    AddLamps(frame, camera);
    return frame;
}

}  // namespace engine
