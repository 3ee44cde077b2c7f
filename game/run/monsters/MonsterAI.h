#pragma once

#include "engine/scene/Component.h"
#include "game/run/monsters/AIMovement.h"

namespace game {

class Game;
class GameCharacterActionSlot;
class GameCharacterFX;

/// A monster's brain. At a steady rhythm it draws an action against its aggro target or, when none can run, walks:
/// by its patrol movement without a target, by its aggro movement with one.
class MonsterAI : public engine::Component {
public:
    static constexpr float DefaultUpdateDelay = AIMovement::DefaultUpdateDelay;
    static constexpr float DefaultExecutingActionUpdateDelay = 3;

    static void Describe(engine::Type<MonsterAI>& type);

    game::GameCharacter& GameCharacter() const { return *_gameCharacter; }
    /// For a brain that no template describes: it patrols, and chases its target.
    void UseDefaultMovements();
    /// May be null.
    AIMovement* CurrentMovement() const;
    float UpdateDelay() const;
    engine::Vec3 ObjectivePosition() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAggroChanged();
    void OnPauseChanged();
    void OnUnstucking();

    bool HasGivenUpAction() const;
    game::GameCharacter* ActionTarget() const;
    /// Null when no slot can run.
    GameCharacterActionSlot* ChooseAction(const game::GameCharacter& target);
    void Move();

    /// Without a movement the monster stands. The usual two come from `monsters/monster`.
    std::unique_ptr<AIMovement> _patrolMovement;
    std::unique_ptr<AIMovement> _aggroMovement;

    engine::Ref<game::GameCharacter> _gameCharacter;
    engine::Ref<GameCharacterFX> _gameCharacterFX;
    engine::Ref<MonsterThreat> _threat;
    engine::Ref<Game> _game;
    /// The candidates of the decision in progress.
    std::vector<GameCharacterActionSlot*> _actionBuffer;
    float _lastActionTime = -engine::Infinity;
    bool _executingAction = false;
};

}  // namespace game
