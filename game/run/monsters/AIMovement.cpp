/*
 * Renews a movement's objective when it is due or forced, and sets the character's walking flag
 * along with it.
 */
#include "game/run/monsters/AIMovement.h"

#include "game/characters/GameCharacter.h"

namespace game {

void AIMovement::UpdateObjective(GameCharacter& character, MonsterThreat* threat, bool force) {
    if (!force && !ShouldUpdate(character, threat)) return;
    character.IsWalking = IsWalking();
    Objective = OnUpdate(character, threat, force);
}

bool AIMovement::ShouldUpdate(GameCharacter& character, MonsterThreat*) {
    // A squared distance: arrival means within about 0.45 units.
    constexpr float SqrArrival = 0.2f;
    return character.SqrDistanceTo(Objective) < SqrArrival || !character.IsMoving();
}

}  // namespace game
