#pragma once

#include "engine/render/materials/Material.h"
#include "engine/scene/Component.h"

namespace game {

class Game;

/// Tells the material of the line beside it where the player is, so that the room's border shows only nearby.
/// The material is shared, and gets its values back when the room ends.
class MapBordersFX : public engine::Component {
public:
    static void Describe(engine::Type<MapBordersFX>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    engine::Ref<engine::Material> _material;
    engine::Ref<Game> _game;
    std::unique_ptr<engine::Material> _saveMaterial;
};

}  // namespace game
