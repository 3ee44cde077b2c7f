/*
 * Passes the visibility of the node's renderer on to the map, which gets a dimming when it comes
 * into view and loses it when it leaves.
 */
#include "game/ui/environment/DarkenFX.h"

#include "engine/render/Renderer.h"
#include "game/run/map/Map.h"

namespace game {

void DarkenFX::Describe(engine::Type<DarkenFX>& type) {
    type.Field("_intensity", &DarkenFX::_intensity).Between(0, 1);
    type.Field("_duration", &DarkenFX::_duration).AtLeast(0);
}

void DarkenFX::OnCreate() {
    engine::Renderer::WatchVisibility(GetNode());
}

void DarkenFX::OnVisibilityChanged(bool visible) {
    if (!Map::HasInstance()) return;
    Map& map = Map::Instance();
    // The removal names the same intensity and duration as the addition.
    visible ? map.AddDarkenFX(_intensity, _duration) : map.RemoveDarkenFX(_intensity, _duration);
}

}  // namespace game
