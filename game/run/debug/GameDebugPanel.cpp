/*
 * Supplies two cheats that act on the player's character and do nothing without one.
 */
#include "game/run/debug/GameDebugPanel.h"

#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"

namespace game {

std::vector<DebugPanel::DebugMethod> GameDebugPanel::DebugMethods() {
    return {{"Attackx2", Attackx2, {.Name = "Attack x2"}}, {"Die", Die, {}}};
}

void GameDebugPanel::Attackx2() {
    // Presses add up: a base of 10 becomes 20, then 40.
    if (GameCharacter* player = Game::Instance().PlayerCharacter()) player->Stats().AttackPowerBase *= 2;
}

void GameDebugPanel::Die() {
    if (GameCharacter* player = Game::Instance().PlayerCharacter()) player->SetHP(0);
}

}  // namespace game
