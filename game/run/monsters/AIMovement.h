#pragma once

#include "engine/types/Type.h"

namespace game {

class GameCharacter;
class MonsterThreat;

/// One way for a monster to choose where it walks. `threat` is null for a monster without one.
class AIMovement {
public:
    static constexpr float DefaultUpdateDelay = 0.5f;

    static void Describe(engine::Type<AIMovement>&) {}

    virtual ~AIMovement() = default;

    virtual bool IsWalking() const { return false; }
    /// Seconds between the monster's decisions.
    virtual float UpdateDelay() const { return DefaultUpdateDelay; }
    /// At the start of each of the monster's lives.
    virtual void OnInitialize() {}
    virtual void OnUnstuck(GameCharacter& character, MonsterThreat* threat) = 0;

    /// Chooses the next objective, when one is due or `force` is set.
    void UpdateObjective(GameCharacter& character, MonsterThreat* threat, bool force);

    engine::Vec3 Objective;

protected:
    /// True once the monster has arrived, or stands still.
    virtual bool ShouldUpdate(GameCharacter& character, MonsterThreat* threat);
    virtual engine::Vec3 OnUpdate(GameCharacter& character, MonsterThreat* threat, bool force) = 0;
};

}  // namespace game
