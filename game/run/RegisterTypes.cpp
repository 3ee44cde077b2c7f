#include "game/run/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/run/Bundles.h"
#include "game/run/GameCamera.h"
#include "game/run/GameSettings.h"
#include "game/run/loading/SceneLoader.h"
#include "game/run/loading/SceneLoaderDemo.h"
#include "game/run/loading/TimeScaler.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapAmbientOverrideFX.h"
#include "game/run/map/MapBordersFX.h"
#include "game/run/map/MapInfo.h"
#include "game/run/map/MapOffMeshLink.h"
#include "game/run/map/MapTopography.h"
#include "game/run/map/MinimapGenerator.h"
#include "game/run/map/markers/MapArea.h"
#include "game/run/map/markers/MapNavigation.h"
#include "game/run/map/markers/MapObstacle.h"
#include "game/run/map/markers/WayPoint.h"
#include "game/run/rooms/RoomLayout.h"
#include "game/run/rooms/terrain/RoomTerrain.h"
#include "game/run/rooms/terrain/TerrainStyle.h"
#include "game/run/settings/GraphicsQualityCondition.h"
#include "game/run/settings/SpecLevelCondition.h"

namespace game {

using engine::Types;

void RegisterRunTypes() {
    Types::Add<Bundles>();
    Types::Add<GameSettings>();
    Types::Add<SpecLevelCondition>();
    Types::Add<GraphicsQualityCondition>();
    Types::Add<SceneLoader>();
    Types::Add<SceneLoaderDemo>();
    Types::Add<TimeScaler>();

    Types::Add<Map>();
    Types::Add<MapAmbientOverrideFX>();
    Types::Add<MapBordersFX>();
    Types::Add<MapInfo>();
    Types::Add<MapOffMeshLink>();
    Types::Add<MapTopography>();
    Types::Add<MinimapGenerator>();
    Types::Add<MapArea>();
    Types::Add<MapNavigation>();
    Types::Add<MapObstacle>();
    Types::Add<WayPoint>();
    Types::Add<RoomLayout>();
    Types::Add<RoomTerrain>();
    Types::Add<TerrainStyle>();
    engine::Content::AddShorthand("room", RoomLayout::Expand);
    Types::Add<GameCamera>();
}

}  // namespace game
