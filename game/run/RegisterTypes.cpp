#include "game/run/RegisterTypes.h"

#include "engine/types/Type.h"
#include "game/run/Bundles.h"
#include "game/run/GameSettings.h"
#include "game/run/loading/SceneLoader.h"
#include "game/run/loading/SceneLoaderDemo.h"
#include "game/run/loading/TimeScaler.h"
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
}

}  // namespace game
