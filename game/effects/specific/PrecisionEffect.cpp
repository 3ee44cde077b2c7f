/*
 * Switches on PredictAim for the carrier's live attack, and does nothing without one.
 */
#include "game/effects/specific/PrecisionEffect.h"

#include "game/characters/actions/AttackAction.h"

namespace game {

void PrecisionEffect::Apply(GameCharacter& carrier, float) {
    if (AttackAction* attack = LiveAttack(carrier)) attack->PredictAim = true;
}

}  // namespace game
