/*
 * Keeps the state of one run and raises events when it changes. Characters register themselves
 * into a common list and one list per side, and the pause counter, the player reference and the
 * camera's danger search build on these. SetState, SetIsPaused and SetPlayerExp raise their events
 * only on a real change. Waking and destruction switch the screen resolution on mobile platforms.
 */
#include "game/run/Game.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "game/characters/EffectStack.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "game/run/Bonus.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/GameStage.h"

namespace game {

using namespace engine;

namespace {

void LogResolution(std::string_view moment, bool activate) {
    Log::Info("{} Game.SetOptimized({}): Resolution {} x {} @ {}Hz", moment, activate, Screen::Width(),
              Screen::Height(), Screen::RefreshRate());
}

}  // namespace

void Game::Describe(Type<Game>& type) {
    type.Field("_charactersTransform", &Game::_charactersTransform).Required();
    type.Field("_characterTargetsTransform", &Game::_characterTargetsTransform).Required();
    type.Field("_characterObstaclesTransform", &Game::_characterObstaclesTransform).Required();
    type.Field("_projectilesTransform", &Game::_projectilesTransform).Required();
    type.Field("_dropItemsTransform", &Game::_dropItemsTransform).Required();
}

void Game::OnAwake() {
    SetGameSettings(true);
}

void Game::OnDestroy() {
    // A surplus instance must not undo the settings of the one in use.
    if (IsNotTheSingletonInstance()) return;
    Singleton::OnDestroy();
    SetGameSettings(false);
    Time::SetScale(1);
}

void Game::SetGameSettings(bool activate) {
    // The flag is updated on every platform, but only a real change on a mobile one goes on to the
    // resolution.
    if (std::exchange(_isOptimized, activate) == activate || !Application::IsMobilePlatform()) return;
    const GameSettings& settings = GameSettings::Instance();
    const bool wantsSD = activate && settings.Resolution() == GameSettings::ResolutionType::SD;
    // HD serves both a run that does not ask for SD and the return from a run.
    const GameSettings::ScreenResolution resolution = wantsSD ? settings.SDResolution() : settings.HDResolution();
    LogResolution("BEFORE", activate);
    Screen::SetResolution(resolution.Width, resolution.Height);
    LogResolution("AFTER", activate);
}

void Game::SetState(GameState state) {
    // The new state is stored before the event, so listeners already read it.
    if (std::exchange(_state, state) != state) StateChanged.Raise(*this);
}

void Game::SetOutcome(bool isVictory) {
    if (PlayerInput* input = _player ? _player->GetComponent<PlayerInput>() : nullptr) input->SetEnabled(false);
    // Comes before SetState, so listeners find the run paused. Afterwards SetIsPaused does
    // nothing, because the state is no longer InProgress, and the counter stays at 1.
    ForceIsPaused(true);
    SetState(isVictory ? GameState::Victory : GameState::Defeat);
}

void Game::SetIsPaused(bool isPaused) {
    if (_state != GameState::InProgress) return;
    const bool wasPaused = IsPaused();
    // Pauses nest, so each call with true needs one with false. After two pauses, one resume
    // leaves the counter at 1 and the characters held; only the steps between 0 and 1 go past the
    // next check.
    _pauseCount += isPaused ? 1 : -1;
    if (IsPaused() == wasPaused) return;

    Effect& paused = GameData::Instance().PausedEffect();
    // Loops over a copy, since stopping a character or changing its effects may alter the live
    // list.
    for (const Ref<GameCharacter>& character : CharacterList(_characters)) {
        if (!character) continue;
        if (isPaused) {
            character->Stop(false);
            character->AddEffect(paused, nullptr);
        } else if (GameCharacter::EffectStack* stack = character->GetEffectStack(paused)) {
            // Through the stack, which also frees a character whose death is about to be cancelled.
            stack->RemoveAllElements();
        }
    }
    IsPausedChanged.Raise(*this);
}

GameCharacter* Game::PlayerCharacter() const {
    return _player ? &_player->GameCharacter() : nullptr;
}

void Game::SetStage(GameStage& stage) {
    _stage = stage;
}

void Game::SetChapter(GameChapter& chapter) {
    _chapter = chapter;
}

// Sides are relative: for a character hostile to the player, the enemy list holds its allies. A
// registered character can find itself in the result.
const Game::CharacterList& Game::GetAllyCharacters(const GameCharacter& character) const {
    return character.IsHostileToPlayer() ? _enemyCharacters : _allyCharacters;
}

const Game::CharacterList& Game::GetEnemyCharacters(const GameCharacter& character) const {
    return character.IsHostileToPlayer() ? _allyCharacters : _enemyCharacters;
}

void Game::RegisterCharacter(GameCharacter& character) {
    // One that was deactivated alive is still listed when it spawns again.
    ForgetCharacter(character);
    _characters.emplace_back(character);
    (character.IsHostileToPlayer() ? _enemyCharacters : _allyCharacters).emplace_back(character);
    // Set before the event, so listeners can already reach the player.
    if (GameCharacter::IsPlayer(&character)) _player = PlayerInfo::From(&character);
    CharacterRegistered.Raise(*this, character);
    // SetIsPaused reached only the characters listed at that time, so one that arrives during a
    // pause is held here.
    if (IsPaused()) character.AddEffect(GameData::Instance().PausedEffect(), nullptr);
}

void Game::UnregisterCharacter(GameCharacter& character) {
    // A character already forgotten raises no second event.
    if (std::find(_characters.begin(), _characters.end(), &character) == _characters.end()) return;
    ForgetCharacter(character);
    CharacterUnregistered.Raise(*this, character);
}

void Game::ForgetCharacter(GameCharacter& character) {
    // Clears both side lists, so it works even if the character's hostility has changed since it
    // registered.
    for (CharacterList* list : {&_characters, &_allyCharacters, &_enemyCharacters}) std::erase(*list, &character);
    // The player reference is another component than the character, so the two are compared by
    // their node.
    if (_player && &_player->GetNode() == &character.GetNode()) _player = nullptr;
}

std::int64_t Game::GetLevelExp(int level) {
    // Level 1 gives 1140, level 2 gives 2560 and level 3 gives 4260. The 64-bit factor keeps the
    // product from overflowing an int.
    return level <= 0 ? 0 : (std::int64_t{140} * level + 1000) * level;
}

void Game::SetPlayerExp(int exp) {
    _playerExp = std::max(exp, 0);
    // Counted afresh from 0, so less experience can also lower the level. The threshold must be
    // exceeded: 1140 is still level 0, and 1141 is level 1.
    int level = 0;
    while (GetLevelExp(level + 1) < exp) ++level;
    // One event covers a jump over several levels. Without a player the level changes silently.
    if (level != _playerLevel && _player) PlayerLevelChanged.Raise(*this, *PlayerCharacter());
    _playerLevel = level;
}

float Game::PlayerExpPercent() const {
    const std::int64_t start = GetLevelExp(_playerLevel);
    // At 1850 experience, level 1 runs from 1140 to 2560, so the result is 710 / 1420 = 0.5.
    return static_cast<float>(_playerExp - start) / static_cast<float>(GetLevelExp(_playerLevel + 1) - start);
}

int Game::AccountExpReward() const {
    // 15 percent of the gold: 100 gold gives 15.
    return RoundToInt(static_cast<float>(_playerGold) * 3 / 20);
}

void Game::AddPlayerBonus(Bonus& bonus) {
    if (std::count(_playerBonusList.begin(), _playerBonusList.end(), &bonus) == 0) _playerBonusList.emplace_back(bonus);
}

void Game::AddDropItem(std::shared_ptr<IDropItem> item) {
    const auto earlier = std::ranges::find(_playerDropItems, item->Id(), &IDropItem::Id);
    if (!item->IsStackable() || earlier == _playerDropItems.end()) return _playerDropItems.push_back(std::move(item));
    (*earlier)->SetAmount((*earlier)->Amount() + 1);
    // The merged item is not kept, so its thumbnail would be left over; the earlier item keeps its
    // own.
    if (IDropItemThumbnail* thumbnail = item->Thumbnail()) thumbnail->ThumbnailNode().Destroy();
}

void Game::NotifyCharacterPostHit(GameCharacter& target, const HitResult& hitResult, Vec3 damagePosition,
                                  GameCharacter* source) {
    CharacterPostHit.Raise(*this, target, hitResult, damagePosition, source);
}

// Only passes the news on; leaving the lists is up to UnregisterCharacter.
void Game::NotifyCharacterKilled(GameCharacter* killer, GameCharacter& killed) {
    CharacterKilled.Raise(*this, killer, killed);
}

void Game::NotifyActionStepChanged(GameCharacter& source, GameCharacterAction& action, ActionStep previousStep) {
    ActionStepChanged.Raise(*this, source, action, previousStep);
}

}  // namespace game
