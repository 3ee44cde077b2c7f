/*
 * Gives derived effects a way to the carrier's weapon attack and its projectile that leaves design
 * templates unchanged. UpdateAttackProjectiles builds on LiveAttack and does nothing if the
 * attack, its group or its projectile is missing.
 */
#include "game/effects/specific/SpecificEffect.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AttackAction.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/projectiles/ProjectileGroup.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

AttackAction* SpecificEffect::LiveAttack(const GameCharacter& carrier) {
    AttackAction* attack = carrier.AttackAction;
    return attack && !attack->GetNode().IsTemplate() ? attack : nullptr;
}

void SpecificEffect::UpdateAttackProjectiles(const GameCharacter& carrier,
                                             const std::function<void(ProjectileBase&)>& change) {
    AttackAction* attack = LiveAttack(carrier);
    if (!attack || !attack->ProjectileGroup || !attack->ProjectileGroup->Projectile) return;
    // A reference, so the assignment below replaces the projectile in the attack's own group.
    // Later calls then find an instance there and change it without making another.
    Ref<ProjectileBase>& projectile = attack->ProjectileGroup->Projectile;
    // An attack that fires a shared file gets a projectile of its own first, which ends with the carrier.
    if (projectile->GetNode().IsTemplate()) {
        projectile = Instantiate(*projectile, {.Parent = &attack->GetNode(), .Inactive = true});
    }
    toolkit::Pool::Instance().ApplyUpdate(*projectile, change);
}

}  // namespace game
