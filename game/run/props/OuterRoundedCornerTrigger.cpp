/*
 * Turns contacts with a box and a capsule into contacts with the box minus the capsule. A listener
 * on each collider reports who enters and leaves, two sets remember who is inside which, and
 * Forward tells the area hits when someone comes into or out of the remaining shape.
 */
#include "game/run/props/OuterRoundedCornerTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"

namespace game {

using namespace engine;

namespace {

/// Notes a contact of a character's inner trigger, and answers false for any other collider.
bool Track(std::set<Ref<Collider>>& inside, Collider& other, bool enters) {
    // The character is looked for on the parent, so a collider on the character's own node is not
    // tracked.
    const Node* owner = other.GetNode().Parent();
    if (!owner || !owner->GetComponent<GameCharacter>()) return false;
    if (enters) {
        inside.insert(other);
    } else {
        inside.erase(other);
    }
    return true;
}

}  // namespace

void OuterRoundedCornerTrigger::Describe(Type<OuterRoundedCornerTrigger>& type) {
    type.Field("_capsuleCollider", &OuterRoundedCornerTrigger::_capsuleCollider).Required();
    type.Field("_boxCollider", &OuterRoundedCornerTrigger::_boxCollider).Required();
}

void OuterRoundedCornerTrigger::OnCreate() {
    _capsuleCollider->GetNode().AddComponent<CapsuleColliderListener>().Trigger = this;
    _boxCollider->GetNode().AddComponent<BoxColliderListener>().Trigger = this;
    // Enabled after the listeners are added, so that they are there for the first contact.
    _capsuleCollider->SetEnabled(true);
    _boxCollider->SetEnabled(true);
    for (CharacterAreaHit* area : GetNode().GetComponents<CharacterAreaHit>()) _characterAreaHits.emplace_back(area);
}

void OuterRoundedCornerTrigger::OnBoxContact(Collider& other, bool enters) {
    if (!Track(_boxEnteredCharacters, other, enters)) return;
    // Entering the box from within the capsule is held back until the capsule is left. Leaving the
    // box is passed on either way.
    if (!enters || !_capsuleEnteredCharacters.contains(other)) Forward(other, enters);
}

void OuterRoundedCornerTrigger::OnCapsuleContact(Collider& other, bool enters) {
    // The capsule counts in reverse: someone in the box who enters it leaves the shape, and comes
    // back into it on the way out. Track runs first, so the set stays right for those outside the
    // box too.
    if (Track(_capsuleEnteredCharacters, other, enters) && _boxEnteredCharacters.contains(other))
        Forward(other, !enters);
}

void OuterRoundedCornerTrigger::Forward(Collider& other, bool enters) {
    for (CharacterAreaHit* area : _characterAreaHits) {
        if (area) enters ? area->OnTriggerEnter(other) : area->OnTriggerExit(other);
    }
}

}  // namespace game
