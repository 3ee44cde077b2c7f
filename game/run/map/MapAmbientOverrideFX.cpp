/*
 * Hands its stored ambience to the `MapInfo` found among its parents whenever it is enabled;
 * without one it does nothing.
 */
#include "game/run/map/MapAmbientOverrideFX.h"

#include "game/run/map/MapInfo.h"

namespace game {

void MapAmbientOverrideFX::Describe(engine::Type<MapAmbientOverrideFX>& type) {
    type.Field("_ambientFX", &MapAmbientOverrideFX::_ambientFX);
}

void MapAmbientOverrideFX::OnEnable() {
    if (auto* info = GetComponentInParent<MapInfo>()) info->SetAmbientFX(_ambientFX);
}

}  // namespace game
