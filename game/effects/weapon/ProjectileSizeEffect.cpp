/*
 * Widens a projectile's box collider and its visual by the same amount, then raises the
 * penetration of all its area hits.
 */
#include "game/effects/weapon/ProjectileSizeEffect.h"

#include "engine/physics/BoxCollider.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/visuals/ProjectileFX.h"

namespace game {

using namespace engine;

void ProjectileSizeEffect::Describe(Type<ProjectileSizeEffect>& type) {
    type.Base<Effect>();
    type.Field("_sizePerLevel", &ProjectileSizeEffect::_sizePerLevel);
    type.Field("_penetrationPerLevel", &ProjectileSizeEffect::_penetrationPerLevel);
}

void ProjectileSizeEffect::OnProjectileApply(ProjectileBase& projectile, float deltaIntensity) const {
    // Height stays as it is. With 0.1 per level and a delta of 2, x and z each grow by 0.2.
    const Vec3 growth = Vec3(1, 0, 1) * (_sizePerLevel * deltaIntensity);
    if (auto* box = projectile.GetComponent<BoxCollider>()) box->SetSize(box->Size() + growth);
    if (const auto* visual = projectile.GetComponentInChildren<ProjectileFX>(Search::All)) {
        visual->GetNode().SetLocalScale(visual->GetNode().LocalScale() + growth);
    }
    // Rounded after the product, since the delta may be fractional: 3 per level at a delta of 1.5
    // is 4.5 before rounding.
    const int added = RoundToInt(_penetrationPerLevel * deltaIntensity);
    for (CharacterAreaHit* area : projectile.CharacterAreaHits()) area->SetPenetration(area->Penetration() + added);
}

}  // namespace game
