#pragma once

#include "engine/core/Color.h"
#include "engine/types/Type.h"
#include "toolkit/visuals/ColorGrading.h"

namespace game {

/// The ambience of a room: its light from all around, the colours behind it, fog and grading.
struct MapAmbientFX {
    static const MapAmbientFX Default;

    static void Describe(engine::Type<MapAmbientFX>& type);

    engine::Color AmbientSkyColor = engine::Color::White;
    engine::Color AmbientEquatorColor = engine::Color::White;
    engine::Color AmbientGroundColor = engine::Color::White;
    engine::Color BackgroundColor = engine::Color::Black;
    /// Also the colour that water mirrors.
    engine::Color SkyColor{0, 1, 1};
    /// These replace the terrain materials whose names begin with "GroundSurface" and "GroundWall".
    engine::Ref<engine::Material> GroundSurfaceMaterialOverride;
    engine::Ref<engine::Material> GroundWallMaterialOverride;
    bool Fog = false;
    engine::Color FogColor = engine::Color::White;
    /// For a camera at `MapInfo::FogCameraDistanceReference`.
    float FogStartDistance = 60;
    float FogEndDistance = 100;
    bool UsesColorGrading = false;
    toolkit::ColorGrading::MainModule ColorGradingValue;
};

}  // namespace game
