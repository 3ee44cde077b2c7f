/*
 * Enemy arrows follow events: each hostile character that registers is watched for changes of
 * detection, and those spawn or remove its arrow. Objective arrows come and go by direct calls.
 * Both kinds share one list, which is searched by target, and both are drawn from the pool.
 */
#include "game/ui/hud/UIScreenIndicators.h"

#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "game/ui/hud/UIScreenIndicator.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;
using toolkit::Pool;

namespace {

constexpr int EnemyArrowCount = 20;

}  // namespace

void UIScreenIndicators::Describe(Type<UIScreenIndicators>& type) {
    type.Field("_enemyIndicator", &UIScreenIndicators::_enemyIndicator).Required();
    type.Field("_objectiveIndicator", &UIScreenIndicators::_objectiveIndicator).Required();
}

void UIScreenIndicators::OnCreate() {
    Pool::Instance().Preload(*_enemyIndicator, EnemyArrowCount, false, EnemyArrowCount);
}

// Starts from an empty list, objectives included. Removing from the end keeps the erasing cheap
// and also clears handles whose arrow is gone.
void UIScreenIndicators::OnEnable() {
    while (!_indicators.empty()) Remove(_indicators.end() - 1);
    if (!Game::HasInstance()) return;
    Game& game = Game::Instance();
    // Covers the characters that registered before this component listened.
    for (GameCharacter* character : game.Characters()) CharacterRegistered(game, *character);
    game.CharacterRegistered.Add(this, &UIScreenIndicators::CharacterRegistered);
    game.CharacterUnregistered.Add(this, &UIScreenIndicators::CharacterUnregistered);
}

void UIScreenIndicators::OnDisable() {
    if (!Game::HasInstance()) return;
    Game& game = Game::Instance();
    game.CharacterRegistered.RemoveAll(this);
    game.CharacterUnregistered.RemoveAll(this);
    for (GameCharacter* enemy : game.EnemyCharacters()) enemy->DetectionChanged.RemoveAll(this);
}

void UIScreenIndicators::CharacterRegistered(Game&, GameCharacter& character) {
    if (character.IsHostileToPlayer()) character.DetectionChanged.Add(this, &UIScreenIndicators::EnemyDetectionChanged);
}

void UIScreenIndicators::CharacterUnregistered(Game&, GameCharacter& character) {
    if (!character.IsHostileToPlayer()) return;
    character.DetectionChanged.RemoveAll(this);
    Remove(Find(character));
}

void UIScreenIndicators::EnemyDetectionChanged(GameCharacter& enemy) {
    // An enemy that never had an arrow is fine here, because Remove ignores the end iterator.
    if (!enemy.IsSeenByPlayer()) return Remove(Find(enemy));
    if (Pool::HasInstance()) Spawn(*_enemyIndicator, enemy);
}

void UIScreenIndicators::AddObjective(Node& targetTransform) {
    Spawn(*_objectiveIndicator, targetTransform);
}

void UIScreenIndicators::AddObjective(GameCharacter& targetGameCharacter) {
    if (Pool::HasInstance()) Spawn(*_objectiveIndicator, targetGameCharacter);
}

void UIScreenIndicators::RemoveObjective(Node& targetTransform) {
    Remove(Find(targetTransform));
}

void UIScreenIndicators::RemoveObjective(GameCharacter& targetGameCharacter) {
    Remove(Find(targetGameCharacter));
}

// Works for nodes and characters alike, as Find and Setup have an overload for each.
template <class Target>
void UIScreenIndicators::Spawn(UIScreenIndicator& original, Target& target) {
    // A repeated sighting or a second AddObjective for the same target ends here and keeps the
    // present arrow.
    if (Find(target) != _indicators.end()) return;
    UIScreenIndicator& indicator = Pool::Instance().Spawn(original, &GetNode());
    indicator.GetNode().SetLocalScale(Vec3(1));
    indicator.Setup(target);
    _indicators.emplace_back(indicator);
}

// An arrow that is set up for a character has no target node, so it never matches here. The handle
// is tested first because its arrow may have been destroyed.
auto UIScreenIndicators::Find(const Node& target) -> Indicators::iterator {
    return std::ranges::find_if(_indicators, [&](auto& arrow) { return arrow && arrow->TargetTransform() == &target; });
}

auto UIScreenIndicators::Find(const GameCharacter& target) -> Indicators::iterator {
    return std::ranges::find_if(_indicators,
                                [&](auto& arrow) { return arrow && arrow->TargetGameCharacter() == &target; });
}

// Accepts the result of Find unchecked. A handle without an arrow is still erased, only without
// the call to Unspawn.
void UIScreenIndicators::Remove(Indicators::iterator indicator) {
    if (indicator == _indicators.end()) return;
    if (*indicator) (*indicator)->Unspawn();
    _indicators.erase(indicator);
}

}  // namespace game
