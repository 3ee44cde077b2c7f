#pragma once

#include "game/effects/projectiles/GenericProjectile.h"

namespace game {

/// Is carried along by its parent or source: a swipe, a charge, a dash. With the spawn position `TargetDistance` it
/// sticks to its target instead.
class CharacterProjectile : public GenericProjectile {
public:
    static void Describe(engine::Type<CharacterProjectile>& type);

    float Duration = 5;
    /// It fades out once its source is neither executing nor recovering.
    bool InterruptedByAbilityEnd = false;

private:
    void OnDisable() override;
    bool OnInitialize() override;
    engine::Routine MoveCoroutine() override;

    bool IsBoundToTarget() const { return SpawnPosition() == SpawnPositionType::TargetDistance; }
    bool Follow();
    void OnActionStepChanged();
    void StopWatchingAbility();

    engine::Vec3 _initialLocalPosition;
    engine::Vec3 _initialLocalForward;
    engine::Ref<GameCharacter> _abilityOwner;
};

}  // namespace game
