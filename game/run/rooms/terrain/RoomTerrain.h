#pragma once

#include "engine/scene/Component.h"
#include "game/run/rooms/terrain/TerrainStyle.h"

namespace game {

class RoomLayout;

/// Builds what is seen of a room's grid, as children of its node: the island, its walls, pits and water, the world
/// below, and the dressing. Purely visual, so with no display it builds nothing.
class RoomTerrain : public engine::Component {
public:
    static void Describe(engine::Type<RoomTerrain>& type);

private:
    void OnCreate() override;

    void AddPart(std::string name, engine::MeshData geometry, engine::Material& material,
                 const engine::PropertyBlock& properties = {});

    engine::Ref<RoomLayout> _layout;
    engine::Ref<TerrainStyle> _style;

    std::vector<std::unique_ptr<engine::Mesh>> _meshes;
    std::unique_ptr<engine::Texture> _mask, _islandMask;
};

}  // namespace game
