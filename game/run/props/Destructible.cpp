/*
 * Wears a prop down by area hits and replaces it with debris when nothing is left. The trigger
 * component added in OnCreate looks for area hits on whatever enters, asks each how much it deals
 * and passes that to Damage. Zero current hit points mean the prop has burst, and both sides stop
 * there.
 */
#include "game/run/props/Destructible.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/ui/fx/ShardsExplosionFX.h"

namespace game {

using namespace engine;

void Destructible::Describe(Type<Destructible>& type) {
    type.Field("_trigger", &Destructible::_trigger);
    type.Field("_hp", &Destructible::_hp).AtLeast(1);
    type.Field("_debris", &Destructible::_debris).Required();
}

void Destructible::OnCreate() {
    if (_trigger) _trigger->GetNode().AddComponent<DestructibleTrigger>().MainScript = this;
    // The debris does its own creation now, and not in the middle of a fight.
    _debris->GetNode().SetActive(true);
    _debris->GetNode().SetActive(false);
}

void Destructible::Damage(int value, Vec3 position) {
    // Keeps a burst prop from playing its debris and unspawning a second time; OnEnable refills
    // the points.
    if (_currentHP == 0) return;
    // Stopping at zero matters to the checks for exactly zero: 30 points hit for 50 leave 0, not
    // -20.
    _currentHP = std::max(_currentHP - value, 0);
    if (_currentHP > 0) return;
    Node& debris = _debris->GetNode();
    debris.SetRotation(Euler(0, DressingRandom().Range(0.0f, 360.0f), 0) * debris.Rotation());
    _debris->PlayExplosion(position);
    Unspawn();
}

void Destructible::DestructibleTrigger::OnTriggerEnter(Collider& other) {
    for (Component* component : other.GetNode().Components()) {
        auto* area = As<CharacterAreaHit>(component);
        // Checked for each component, since an earlier area hit on the same node may have taken
        // the last points.
        if (!area || MainScript->_currentHP == 0) continue;
        const Vec3 position = area->GetNode().Position();
        if (const int dealt = area->ApplyPenetrationOnProps(MainScript->_currentHP))
            MainScript->Damage(dealt, position);
    }
}

}  // namespace game
