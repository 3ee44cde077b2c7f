/*
 * Turns a room's stored ambience into global render settings, camera colours and materials. On
 * creation it applies the ambient light at once and starts a routine that waits for the bundles
 * and then runs the full settings pass; `OnStart` hands the room to the `Map`. An ambience set
 * before that pass is only stored, a later one runs the pass again. `SetLightIntensity` works on
 * the lights that the pass has collected, so until then only the ambient light and the camera
 * respond. Size and stage queries go to the topography.
 */
#include "game/run/map/MapInfo.h"
#include "engine/render/WarmUp.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/Bundles.h"
#include "game/run/GameCamera.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameStage.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapTopography.h"
#include "game/ui/fx/GameFX.h"

namespace game {

using namespace engine;

namespace {

// An inactive node hides its whole subtree, so tagged nodes below it are not found.
void CollectTagged(Node& node, std::string_view tag, std::vector<Node*>& found) {
    if (!node.IsActiveSelf()) return;
    if (node.Tag() == tag) found.push_back(&node);
    for (Node* child : node.Children()) CollectTagged(*child, tag, found);
}

/// In every loaded scene, not only in the room.
std::vector<Node*> FindTagged(std::string_view tag) {
    std::vector<Node*> found;
    for (Node* root : Scenes::ActiveRoots()) CollectTagged(*root, tag, found);
    return found;
}

std::vector<Ref<MeshFilter>> MeshesTagged(std::string_view tag) {
    std::vector<Ref<MeshFilter>> meshes;
    for (const Node* node : FindTagged(tag)) meshes.emplace_back(node->GetComponentInChildren<MeshFilter>(Search::All));
    return meshes;
}

}  // namespace

void MapInfo::Describe(Type<MapInfo>& type) {
    type.Field("_ambientFX", &MapInfo::_ambientFX);
    type.Field("_navMeshIgnoredTransforms", &MapInfo::_navMeshIgnoredTransforms);
    type.Field("_terrainTransform", &MapInfo::_terrainTransform);
}

void MapInfo::OnCreate() {
    constexpr std::string_view CopySuffix = "(Clone)";
    std::string name = GetNode().Name();
    // Strips the suffix however often it occurs: "Room(Clone)(Clone)" becomes "Room".
    for (std::size_t at; (at = name.find(CopySuffix)) != name.npos;) name.erase(at, CopySuffix.size());
    GetNode().SetName(std::move(name));

    ApplyAmbientLight(1);
    // Gathered now, so that the lists are filled before `OnStart` passes this room to the `Map`.
    _slowGroundSources = MeshesTagged("NavMeshArea/Slow");
    _noGoSources = MeshesTagged("NavMeshArea/NoGoZone");
    _topography = GetComponent<MapTopography>();
    Routines::StartUnbound(*this, InitializeAmbient());
}

/// The settings pass needs materials from the main bundle.
Routine MapInfo::InitializeAmbient() {
    // Without bundles the pass runs with no wait; with them it comes at least one frame later.
    if (Bundles::UsesBundles()) {
        const Ref<Bundles> bundles = Bundles::Instance();
        while (bundles && !bundles->IsInitialized()) co_await NextFrame();
        co_await NextFrame();
    }
    UpdateRenderSettings();
    // Set even when the pass returned early for an inactive room, so a later `SetAmbientFX` tries
    // again.
    _isAmbientInitialized = true;
}

void MapInfo::OnStart() {
    if (!Map::Instance().Load(*this)) GetNode().Destroy();

    MeshRenderer::CombineStatic(GetNode());
    WarmUp::Request();
    const bool hasShadows = GameSettings::Instance().GraphicsQuality() == GameSettings::GraphicsQualityType::High;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        renderer->CastShadows = renderer->ReceiveShadows = hasShadows;
    }
}

void MapInfo::SetTopography(MapTopography* topography) {
    _topography = topography;
}

GameStage* MapInfo::ActiveStage() const {
    return _topography ? _topography->GetComponent<GameStage>() : nullptr;
}

Bounds MapInfo::Bounds() const {
    return _topography ? _topography->Bounds() : engine::Bounds{};
}

Vec3 MapInfo::Center() const {
    return _topography ? _topography->Center() : Vec3();
}

float MapInfo::Width() const {
    return _topography ? _topography->Width() : 1;
}

float MapInfo::Height() const {
    return _topography ? _topography->Height() : 1;
}

void MapInfo::SetAmbientFX(const MapAmbientFX& ambientFX) {
    _ambientFX = ambientFX;
    if (_isAmbientInitialized) UpdateRenderSettings();
}

void MapInfo::UpdateRenderSettings() {
    // The render settings are global, so an inactive room must leave them alone.
    if (!GetNode().IsActiveSelf()) return;
    _lights.clear();
    for (Light* light : GetComponentsInChildren<Light>()) {
        _lights.emplace_back(light);
        _lightIntensities.push_back(light->Intensity());
    }

    ApplyAmbientLight(1);
    // Written into the stored ambience, so that the camera and the gradients below, and later
    // `SetLightIntensity`, get an opaque background.
    _ambientFX.BackgroundColor.a = 1;
    // Moves the fog with the camera: at a distance of 50 the shift is 65 - 50 = 15, so fog
    // authored from 60 to 100 runs from 45 to 85. Without a camera it stays as authored.
    const float fogShift =
        GameCamera::HasInstance() ? FogCameraDistanceReference - GameCamera::Instance().Distance() : 0;
    RenderSettings::Fog = _ambientFX.Fog;
    RenderSettings::FogColor = _ambientFX.FogColor;
    RenderSettings::FogStartDistance = _ambientFX.FogStartDistance - fogShift;
    RenderSettings::FogEndDistance = _ambientFX.FogEndDistance - fogShift;
    if (GameCamera::HasInstance()) ApplyCameraSettings();

    Material* sky = GameFX::HasInstance() ? GameFX::Instance().SkyReflectionColorMaterial() : nullptr;
    if (sky) sky->SetColor(SkyColor());
    for (const Node* gradient : FindTagged("FX/BackgroundGradient")) {
        if (auto* sprite = gradient->GetComponent<SpriteRenderer>()) sprite->SetColor(BackgroundColor());
    }
    // The overrides go first, so that `ApplyQuality` can replace them with cheaper copies too.
    OverrideGroundMaterials();
    ApplyQuality();
}

void MapInfo::ApplyAmbientLight(float intensity) const {
    const Color factor{intensity, intensity, intensity};
    RenderSettings::AmbientSkyColor = factor * AmbientSkyColor();
    RenderSettings::AmbientEquatorColor = factor * AmbientEquatorColor();
    RenderSettings::AmbientGroundColor = factor * AmbientGroundColor();
}

void MapInfo::ApplyCameraSettings() const {
    GameCamera& camera = GameCamera::Instance();
    camera.SetBackgroundColor(BackgroundColor());
    camera.SetSkyColor(SkyColor());
    auto* grading = camera.MainCamera().GetComponent<toolkit::ColorGrading>();
    if (!grading) return;
    // The lowest spec level turns grading off whatever the room asks for.
    if (GameSettings::Instance().SpecLevel() == GameSettings::SpecLevelType::VeryLow) return grading->SetEnabled(false);
    grading->SetEnabled(_ambientFX.UsesColorGrading);
    grading->Main = _ambientFX.ColorGradingValue;
}

void MapInfo::OverrideGroundMaterials() const {
    if (!_terrainTransform) return;
    for (Renderer* renderer : _terrainTransform->GetComponentsInChildren<Renderer>()) {
        const Material* material = renderer->SharedMaterial();
        if (!material) continue;
        // An override counts only when it is set and the current material's name has the prefix,
        // so renaming a terrain material cuts it off from its override.
        if (_ambientFX.GroundSurfaceMaterialOverride && material->Name().starts_with("GroundSurface")) {
            renderer->SetSharedMaterial(_ambientFX.GroundSurfaceMaterialOverride);
        } else if (_ambientFX.GroundWallMaterialOverride && material->Name().starts_with("GroundWall")) {
            renderer->SetSharedMaterial(_ambientFX.GroundWallMaterialOverride);
        }
    }
}

// Scales from the stored colours and recorded intensities, not from what is shown now, so calls do
// not add up: a light recorded at 2 goes to 1 for 0.5 and back to 2 for 1. `Map::FadeLight` relies
// on this, as it calls here once a frame.
void MapInfo::SetLightIntensity(float intensity) {
    ApplyAmbientLight(intensity);
    if (GameCamera::HasInstance()) {
        const Color factor{intensity, intensity, intensity};
        GameCamera::Instance().SetBackgroundColor(factor * BackgroundColor());
        GameCamera::Instance().SetSkyColor(factor * SkyColor());
    }
    for (std::size_t i = 0; i < _lights.size(); ++i) {
        if (_lights[i]) _lights[i]->SetIntensity(_lightIntensities[i] * intensity);
    }
}

}  // namespace game
