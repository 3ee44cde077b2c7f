/*
 * Registers each field of a room's ambience with the engine's type description, under the same
 * name as in the struct, and defines the one default instance.
 */
#include "game/run/map/MapAmbientFX.h"

namespace game {

// Holds just the initializers from the struct: white ambient light, a black background, no fog, no
// grading and no material overrides.
const MapAmbientFX MapAmbientFX::Default;

void MapAmbientFX::Describe(engine::Type<MapAmbientFX>& type) {
    type.Field("AmbientSkyColor", &MapAmbientFX::AmbientSkyColor);
    type.Field("AmbientEquatorColor", &MapAmbientFX::AmbientEquatorColor);
    type.Field("AmbientGroundColor", &MapAmbientFX::AmbientGroundColor);
    type.Field("BackgroundColor", &MapAmbientFX::BackgroundColor);
    type.Field("SkyColor", &MapAmbientFX::SkyColor);
    type.Field("GroundSurfaceMaterialOverride", &MapAmbientFX::GroundSurfaceMaterialOverride);
    type.Field("GroundWallMaterialOverride", &MapAmbientFX::GroundWallMaterialOverride);
    type.Field("Fog", &MapAmbientFX::Fog);
    type.Field("FogColor", &MapAmbientFX::FogColor);
    type.Field("FogStartDistance", &MapAmbientFX::FogStartDistance);
    type.Field("FogEndDistance", &MapAmbientFX::FogEndDistance);
    type.Field("UsesColorGrading", &MapAmbientFX::UsesColorGrading);
    type.Field("ColorGradingValue", &MapAmbientFX::ColorGradingValue);
}

}  // namespace game
