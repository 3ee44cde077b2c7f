/*
 * Fits a room's materials and lights to the graphics quality, as the last step of the settings
 * pass. The reflection surface is set up at high quality too; below that, lights lose their
 * cookies, and at low the room's materials are also swapped for cheaper copies. `ApplyQuality`
 * works on the lights that the pass has just collected.
 */
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/run/GameCamera.h"
#include "game/run/GameSettings.h"
#include "game/run/map/MapInfo.h"
#include "game/ui/fx/GameFX.h"
#include "toolkit/visuals/ShaderHash.h"

namespace game {

using namespace engine;
using QualityType = GameSettings::GraphicsQualityType;

namespace {

const PropertyId IDTint{"_Tint"}, IDReflTex{"_ReflTex"}, IDFadeColor{"_FadeColor"};
constexpr Color32 ReflectionFadeColor{41, 41, 41, 102};
/// A cookie shades about half of its light, so the light is dimmed when it loses it.
constexpr float CookieCoverage = 0.5f;

// The material comes from `GameFX` and not from the room, so both branches set the shader anew,
// whatever an earlier room left in it.
void SetUpReflectionSurface(const GameFX& fx, QualityType quality, Color sky) {
    Material* surface = fx.ReflectionSurfaceMaterial();
    if (!surface) return;
    if (quality == QualityType::Low) {
        surface->SetShader(fx.UnlitColorShader());
        surface->SetColor(sky);
        return;
    }
    surface->SetShader(fx.UnlitWaterShader());
    surface->SetTexture(IDReflTex, GameCamera::HasInstance() ? GameCamera::Instance().ReflectionSurface() : nullptr);
    surface->SetColor(IDTint, Color::White);
    surface->SetColor(IDFadeColor, ReflectionFadeColor.ToColor());
}

// Compares names, so two shader objects with the same name count as one.
bool Uses(const Material& material, const Shader* shader) {
    return shader && material.GetShader() && material.GetShader()->Name() == shader->Name();
}

}  // namespace

void MapInfo::ApplyQuality() {
    const QualityType quality = GameSettings::Instance().GraphicsQuality();
    if (GameFX::HasInstance()) SetUpReflectionSurface(GameFX::Instance(), quality, SkyColor());
    if (quality == QualityType::High) return;
    for (Light* light : _lights) {
        // A light without a cookie is skipped, so a second pass does not dim it again: a channel
        // of 0.8 goes to 0.4 once and stays there.
        if (!light->Cookie) continue;
        light->Cookie = nullptr;
        light->SetColor(light->GetColor() * CookieCoverage);
    }
    if (quality == QualityType::Low && GameFX::HasInstance()) DowngradeMaterials();
}

void MapInfo::DowngradeMaterials() {
    std::unordered_map<const Material*, Material*> sharedToInstantiatedMaterials;
    Material* surface = GameFX::Instance().ReflectionSurfaceMaterial();
    // Mapped to itself, so that the surface set up in `ApplyQuality` keeps its material and is not
    // copied.
    sharedToInstantiatedMaterials[surface] = surface;
    for (Renderer* renderer : GetComponentsInChildren<Renderer>()) {
        const Material* shared = renderer->SharedMaterial();
        if (!shared) continue;
        // Renderers that share a material also share its cheaper copy.
        Material*& cheaper = sharedToInstantiatedMaterials[shared];
        if (!cheaper) cheaper = Downgrade(*shared);
        cheaper ? renderer->SetSharedMaterial(cheaper) : renderer->GetNode().Destroy();
    }
}

/// A copy that is cheaper to draw, or null for a see-through material, which is too dear to draw at all.
Material* MapInfo::Downgrade(const Material& original) {
    const GameFX& fx = GameFX::Instance();
    std::unique_ptr<Material> copy = original.Copy();
    if (Uses(*copy, fx.StandardShader())) {
        if (copy->GetInt(toolkit::ShaderHash::Mode) != 0) return nullptr;
        // Read before the shader changes; a material without a texture keeps its colour as a
        // texture of one pixel.
        const Color color = copy->GetColor();
        copy->SetShader(fx.MobileDiffuseShader());
        if (!copy->MainTexture()) {
            auto texture = std::make_unique<Texture>(1, 1, color.WithAlpha(1));
            copy->SetMainTexture(texture.get());
            _ownedAssets.push_back(std::move(texture));
        }
    } else if (Uses(*copy, fx.ToonLitShader())) {
        copy->SetShader(fx.ToonShader());
    }
    // Taken before the move; `_ownedAssets` then keeps the copy alive for the renderers.
    Material* result = copy.get();
    _ownedAssets.push_back(std::move(copy));
    return result;
}

}  // namespace game
