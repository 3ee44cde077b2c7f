#pragma once

#include "engine/scene/Component.h"

namespace game {

class Game;
class GameCharacter;
class UIScreenIndicator;

/// Keeps an arrow for each objective, and for each enemy from the moment that the player comes to see it.
/// A target has one arrow at most.
class UIScreenIndicators : public engine::Component {
public:
    static void Describe(engine::Type<UIScreenIndicators>& type);

    void AddObjective(engine::Node& targetTransform);
    void AddObjective(GameCharacter& targetGameCharacter);
    void RemoveObjective(engine::Node& targetTransform);
    void RemoveObjective(GameCharacter& targetGameCharacter);

private:
    using Indicators = std::vector<engine::Ref<UIScreenIndicator>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CharacterRegistered(Game& game, GameCharacter& character);
    void CharacterUnregistered(Game& game, GameCharacter& character);
    void EnemyDetectionChanged(GameCharacter& enemy);

    template <class Target>
    void Spawn(UIScreenIndicator& original, Target& target);
    Indicators::iterator Find(const engine::Node& target);
    Indicators::iterator Find(const GameCharacter& target);
    void Remove(Indicators::iterator indicator);

    engine::Ref<UIScreenIndicator> _enemyIndicator;
    engine::Ref<UIScreenIndicator> _objectiveIndicator;

    Indicators _indicators;
};

}  // namespace game
