/*
 * Registers the run's types with the engine's type registry, so that content can refer to them. It
 * is one flat list, run in order by a single function, and it also installs the shorthand for
 * rooms. A new type joins through an include and a line here, since the list does not gather types
 * by itself.
 */
#include "game/run/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/run/Bonus.h"
#include "game/run/Bundles.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/PrewarmStage.h"
#include "game/run/chapters/RoomStage.h"
#include "game/run/chapters/TutorialStage.h"
#include "game/run/debug/GameDebugPanel.h"
#include "game/run/debug/LogConsole.h"
#include "game/run/drops/EnemyDrop.h"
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
#include "game/run/monsters/ChaseAIMovement.h"
#include "game/run/monsters/MonsterAI.h"
#include "game/run/monsters/MonsterThreat.h"
#include "game/run/monsters/PatrolAIMovement.h"
#include "game/run/monsters/StraightAIMovement.h"
#include "game/run/props/Destructible.h"
#include "game/run/props/FloorSpikes.h"
#include "game/run/props/OuterRoundedCornerTrigger.h"
#include "game/run/rooms/RoomLayout.h"
#include "game/run/rooms/terrain/RoomTerrain.h"
#include "game/run/rooms/terrain/TerrainStyle.h"
#include "game/run/settings/GraphicsQualityCondition.h"
#include "game/run/settings/SpecLevelCondition.h"

namespace game {

using engine::Types;

// Add is a template that takes the class itself, which is why the includes above bring in full
// definitions and not forward declarations.
void RegisterRunTypes() {
    Types::Add<Bundles>();
    // Listed like the rest although its header declares no Describe of its own. GameData, by
    // contrast, brings one that names its fields.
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
    // Hands over the function without calling it, so that content can expand a "room" entry when
    // it meets one. It stands right after the room types that such an entry concerns.
    engine::Content::AddShorthand("room", RoomLayout::Expand);
    Types::Add<GameCamera>();
    Types::Add<Game>();
    Types::Add<GameData>();
    Types::Add<Bonus>();
    Types::Add<GameChapter>();
    Types::Add<PrewarmStage>();
    // Only the nested dummy is added here. GameStage itself has no line in this list.
    Types::Add<GameStage::DummyStage>();
    Types::Add<MonsterAI>();
    Types::Add<MonsterThreat>();
    Types::Add<ChaseAIMovement>();
    Types::Add<PatrolAIMovement>();
    Types::Add<StraightAIMovement>();
    Types::Add<RoomStage>();
    // The stage's two triggers are classes of their own and get their own entries, as registering
    // RoomStage names only the outer class. Renaming or moving a nested class means changing its
    // line here too.
    Types::Add<RoomStage::BonusTrigger>();
    Types::Add<RoomStage::EndTrigger>();
    Types::Add<TutorialStage>();
    Types::Add<EnemyDrop>();
    Types::Add<Destructible>();
    // Another nested class with a separate entry beside its owner, so keep the two together when
    // one is removed.
    Types::Add<Destructible::DestructibleTrigger>();
    Types::Add<FloorSpikes>();
    Types::Add<OuterRoundedCornerTrigger>();
    // Box and capsule colliders have separate listener classes, so both are listed. A listener for
    // a further collider shape would need its own line.
    Types::Add<OuterRoundedCornerTrigger::BoxColliderListener>();
    Types::Add<OuterRoundedCornerTrigger::CapsuleColliderListener>();
    // The debug tools are registered without any condition, so they are known to content in every
    // build that calls this function.
    Types::Add<GameDebugPanel>();
    Types::Add<LogConsole>();
}

}  // namespace game
