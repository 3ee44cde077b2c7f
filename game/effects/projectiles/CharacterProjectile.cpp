/*
 * Keeps a projectile in step with a moving body. It either copies the target's centre and
 * rotation, or stores its own offset and facing in the parent's frame when it is initialized and
 * reapplies them every frame. The flight ends with its duration, its source or, if so configured,
 * the source's action, which is reported through an event.
 */
#include "game/effects/projectiles/CharacterProjectile.h"

#include "game/characters/GameCharacter.h"

namespace game {

using namespace engine;

void CharacterProjectile::Describe(Type<CharacterProjectile>& type) {
    type.Base<GenericProjectile>();
    type.Field("Duration", &CharacterProjectile::Duration).Above(0);
    type.Field("InterruptedByAbilityEnd", &CharacterProjectile::InterruptedByAbilityEnd);
}

bool CharacterProjectile::OnInitialize() {
    if (!GenericProjectile::OnInitialize()) return false;
    if (!IsBoundToTarget()) {
        // Undoing the parent's rotation makes the offset independent of where the parent faces: a
        // projectile 2 ahead is stored as (0, 0, 2) and stays 2 ahead when the parent turns.
        const Quat toParentFrame = Inverse(LookRotation(ParentDirection()));
        _initialLocalPosition = toParentFrame * (GetNode().LocalPosition() - ParentPosition());
        _initialLocalForward = toParentFrame * GetNode().Forward();
    }
    if (InterruptedByAbilityEnd && Source()) {
        _abilityOwner = Source();
        _abilityOwner->ActionStepChanged.Add(this, &CharacterProjectile::OnActionStepChanged);
    }
    return true;
}

void CharacterProjectile::OnDisable() {
    GenericProjectile::OnDisable();
    StopWatchingAbility();
}

void CharacterProjectile::OnActionStepChanged() {
    // The event also comes for steps within an action, and those must not end the projectile.
    if (!_abilityOwner || _abilityOwner->IsExecutingOrRecoveringAction()) return;
    StopWatchingAbility();
    StartFading();
}

void CharacterProjectile::StopWatchingAbility() {
    if (_abilityOwner) _abilityOwner->ActionStepChanged.Remove(this, &CharacterProjectile::OnActionStepChanged);
    // The null owner also tells MoveCoroutine that the ability is over, and makes a repeated call
    // harmless.
    _abilityOwner = nullptr;
}

Routine CharacterProjectile::MoveCoroutine() {
    // The ability may have ended while the projectile was still fading in.
    if (InterruptedByAbilityEnd && !_abilityOwner) co_return;
    // Follow stands last, so it moves the projectile only while time is left and the source lives.
    for (float timeLeft = Duration; timeLeft > 0 && Source() && Source()->IsAlive() && Follow();) {
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    StopWatchingAbility();
}

bool CharacterProjectile::Follow() {
    Node& node = GetNode();
    if (IsBoundToTarget()) {
        if (!TargetCharacter) return false;
        node.SetLocalPosition(TargetCharacter->PositionCenter());
        node.SetLocalRotation(TargetCharacter->Rotation());
        return true;
    }
    const Quat parentFrame = LookRotation(ParentDirection());
    node.SetLocalPosition(ParentPosition() + parentFrame * _initialLocalPosition);
    node.SetForward(parentFrame * _initialLocalForward);
    return true;
}

}  // namespace game
