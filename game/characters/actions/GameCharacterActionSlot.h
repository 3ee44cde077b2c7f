#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameCharacter;
class GameCharacterAction;

/// One entry of a character's action list: a single action, or a combo that runs several in turn.
class GameCharacterActionSlot : public engine::Component {
public:
    static void Describe(engine::Type<GameCharacterActionSlot>&) {}

    /// The slot's weight in a monster's draw. Infinity has it taken as soon as it can run.
    virtual float DecisionWeight() const = 0;
    /// The action that runs when the slot is executed now.
    virtual GameCharacterAction& Current() = 0;
    virtual float CurrentCastTime() const = 0;
    /// Not-a-number when the slot is ready.
    virtual float CooldownTimeLeft() const = 0;

    /// Binds the slot to its character, once, when the character starts.
    virtual void SetSource(GameCharacter& source) = 0;
    virtual bool ContainsSubAction(const GameCharacterAction& action) const = 0;
    /// Pushes the casting back after stamina damage.
    virtual void DelayCast(float duration) = 0;
    virtual void DecreaseCooldown(float duration) = 0;

    /// Starts the current action and answers it. Only `GameCharacter::ExecuteAction` calls these.
    virtual GameCharacterAction& Execute(GameCharacter& target) = 0;
    virtual GameCharacterAction& Execute(engine::Vec3 position) = 0;
};

}  // namespace game
