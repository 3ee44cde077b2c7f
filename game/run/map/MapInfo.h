#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"
#include "game/run/map/MapAmbientFX.h"

namespace engine {
class Light;
class MeshFilter;
}  // namespace engine

namespace game {

class GameStage;
class MapTopography;

/// The description on a room's root: its ambience and what shapes its navigation. It fits the room's look to the
/// graphics quality, and loads the room into the `Map` when it starts.
class MapInfo : public engine::Component {
public:
    /// The camera distance that fog is authored for.
    static constexpr float FogCameraDistanceReference = 65;

    static void Describe(engine::Type<MapInfo>& type);

    engine::Color AmbientSkyColor() const { return _ambientFX.AmbientSkyColor; }
    void SetAmbientSkyColor(engine::Color color) { _ambientFX.AmbientSkyColor = color; }
    engine::Color AmbientEquatorColor() const { return _ambientFX.AmbientEquatorColor; }
    void SetAmbientEquatorColor(engine::Color color) { _ambientFX.AmbientEquatorColor = color; }
    engine::Color AmbientGroundColor() const { return _ambientFX.AmbientGroundColor; }
    void SetAmbientGroundColor(engine::Color color) { _ambientFX.AmbientGroundColor = color; }
    engine::Color BackgroundColor() const { return _ambientFX.BackgroundColor; }
    void SetBackgroundColor(engine::Color color) { _ambientFX.BackgroundColor = color; }
    engine::Color SkyColor() const { return _ambientFX.SkyColor; }
    void SetSkyColor(engine::Color color) { _ambientFX.SkyColor = color; }

    /// Shows at once when the first settings pass has run, and with that pass otherwise.
    void SetAmbientFX(const MapAmbientFX& ambientFX);
    /// The settings pass: hands the ambience to the renderer and the camera, and adapts lights and materials.
    void UpdateRenderSettings();
    /// Scales the ambient light, the camera's colours and the room's lights.
    void SetLightIntensity(float intensity);

    const std::vector<engine::Ref<engine::Node>>& NavMeshIgnoredTransforms() const { return _navMeshIgnoredTransforms; }
    /// A tagged node without a mesh leaves an empty entry in these two.
    const std::vector<engine::Ref<engine::MeshFilter>>& SlowGroundSources() const { return _slowGroundSources; }
    const std::vector<engine::Ref<engine::MeshFilter>>& NoGoSources() const { return _noGoSources; }

    MapTopography* Topography() const { return _topography; }
    void SetTopography(MapTopography* topography);
    /// Without a topography: no stage, an empty box at the origin, and a width and height of 1.
    GameStage* ActiveStage() const;
    engine::Bounds Bounds() const;
    engine::Vec3 Center() const;
    float Width() const;
    float Height() const;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine InitializeAmbient();
    void ApplyAmbientLight(float intensity) const;
    void ApplyCameraSettings() const;
    void OverrideGroundMaterials() const;
    void ApplyQuality();
    void DowngradeMaterials();
    engine::Material* Downgrade(const engine::Material& original);

    MapAmbientFX _ambientFX;
    std::vector<engine::Ref<engine::Node>> _navMeshIgnoredTransforms;
    engine::Ref<engine::Node> _terrainTransform;

    bool _isAmbientInitialized = false;
    std::vector<engine::Ref<engine::Light>> _lights;
    /// Entry i is what light i had at the first pass.
    std::vector<float> _lightIntensities;
    std::vector<engine::Ref<engine::MeshFilter>> _slowGroundSources;
    std::vector<engine::Ref<engine::MeshFilter>> _noGoSources;
    engine::Ref<MapTopography> _topography;
    /// The cheaper materials and their textures, made at low quality.
    std::vector<std::unique_ptr<engine::Asset>> _ownedAssets;
};

}  // namespace game
