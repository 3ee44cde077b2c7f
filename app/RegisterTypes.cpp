/*
 * Runs the registration of each layer in turn, from the engine through the toolkit and the game to
 * meta; `main` calls it before it opens a window or loads a scene.
 */
#include "app/RegisterTypes.h"

#include "engine/RegisterTypes.h"
#include "game/characters/RegisterTypes.h"
#include "game/effects/RegisterTypes.h"
#include "game/run/RegisterTypes.h"
#include "game/ui/RegisterTypes.h"
#include "meta/RegisterTypes.h"
#include "toolkit/RegisterTypes.h"

namespace app {

void RegisterTypes() {
    engine::RegisterTypes();
    toolkit::RegisterTypes();
    game::RegisterCharacterTypes();
    game::RegisterEffectTypes();
    game::RegisterRunTypes();
    game::RegisterUITypes();
    meta::RegisterTypes();
}

}  // namespace app
