/*
 * Saves a copy of the line's material before the first frame writes the player's position into it,
 * and copies the saved properties back at the end.
 */
#include "game/run/map/MapBordersFX.h"

#include "engine/particles/LineRenderer.h"
#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "toolkit/visuals/ShaderHash.h"

namespace game {

using namespace engine;

void MapBordersFX::Describe(Type<MapBordersFX>& type) {
    type.Requires<LineRenderer>();
}

void MapBordersFX::OnCreate() {
    _game = Game::Instance();
    _material = GetComponent<LineRenderer>()->SharedMaterial();
    if (_material) _saveMaterial = _material->Copy();
}

void MapBordersFX::OnFrame() {
    const GameCharacter* player = _game ? _game->PlayerCharacter() : nullptr;
    // At low quality the room has given the line a copy of `_material`.
    Material* shown = GetComponent<LineRenderer>()->SharedMaterial();
    // With no player, the last position stays.
    if (player && shown) shown->SetVector(toolkit::ShaderHash::Position, {player->PositionCenter(), 0});
}

void MapBordersFX::OnDestroy() {
    // Both are set together in `OnCreate`, so a material here means a saved copy too.
    if (_material) _material->CopyPropertiesFrom(*_saveMaterial);
}

}  // namespace game
