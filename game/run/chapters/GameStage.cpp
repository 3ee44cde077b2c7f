/*
 * Brings a room to life, watches it each frame and reacts to the end of the run. Creation
 * registers the stage and starts a routine that keeps the run paused until IsReadyToStart holds,
 * then sets the room up and releases the pause. From then on OnFrame either ends the run or hands
 * the frame to the subclass, which reports a finished room through TryComplete.
 */
#include "game/run/chapters/GameStage.h"

#include "game/run/GameCamera.h"
#include "game/run/GameData.h"
#include "game/run/map/Map.h"
#include "game/ui/GameUI.h"

namespace game {

using namespace engine;

namespace {

constexpr float StartDelay = 0.1f;

}  // namespace

void GameStage::AddDummyStage(Node& node) {
    node.AddComponent<DummyStage>();
}

void GameStage::OnCreate() {
    _game = game::Game::Instance();
    _game->SetStage(*this);
    _game->StateChanged.Add(this, &GameStage::OnGameStateChanged);
    _gameData = game::GameData::Instance();
    _map = game::Map::Instance();
    StartRoutine(StartSequence());
}

void GameStage::OnDestroy() {
    // The game may be gone before the stage, and then there is nothing to unsubscribe from.
    if (_game) _game->StateChanged.Remove(this, &GameStage::OnGameStateChanged);
}

bool GameStage::IsReadyToStart() const {
    return _map->IsLoaded();
}

Routine GameStage::StartSequence() {
    _game->SetIsPaused(true);
    while (!IsReadyToStart()) co_await NextFrame();
    OnMapLoaded();
    GameUI::Instance().SetHUDIsDisplayed(true);
    co_await NextFrame();
    GameCamera::Instance().ForceRecenterPosition();
    co_await Seconds(StartDelay);
    _game->SetIsPaused(false);
    _isStarted = true;
}

void GameStage::OnFrame() {
    if (!_map || !_map->CurrentInfo() || !_map->IsLoaded()) return;
    if (_game->State() != GameState::InProgress) return SetEnabled(false);
    if (const GameState progress = EvaluateGameProgress(); progress != GameState::InProgress) {
        // Any answer other than Victory counts as a defeat.
        _game->SetOutcome(progress == GameState::Victory);
    } else if (!_game->IsPaused()) {
        OnGameProgressUpdate();
    }
}

void GameStage::TryComplete() {
    if (_isCompleted || !EvaluateCompletion()) return;
    // Set before the call, so that a TryComplete made from within OnCompleted returns at once.
    _isCompleted = true;
    OnCompleted();
}

void GameStage::OnGameStateChanged() {
    if (_game->State() == GameState::InProgress) return;
    GameUI& ui = GameUI::Instance();
    ui.SetHUDIsDisplayed(false);
    ui.StartRoutine(EndAnimation());
}

Routine GameStage::EndAnimation() {
    co_return;
}

}  // namespace game
