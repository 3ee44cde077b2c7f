/*
 * On creation, moves its node up beside the character, so it no longer follows it, then destroys
 * itself.
 */
#include "game/characters/presentation/GameCharacterProps.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

void GameCharacterProps::OnCreate() {
    if (const auto* character = GetComponentInParent<GameCharacter>())
        GetNode().SetParent(character->GetNode().Parent());
    Destroy();
}

}  // namespace game
