#pragma once

#include "engine/scene/Component.h"
#include "game/run/map/MapAmbientFX.h"

namespace game {

/// On a chapter's background: gives its ambience to the room that it is put into.
class MapAmbientOverrideFX : public engine::Component {
public:
    static void Describe(engine::Type<MapAmbientOverrideFX>& type);

private:
    void OnEnable() override;

    MapAmbientFX _ambientFX;
};

}  // namespace game
