/*
 * Takes the player from the menu into a run and back. Play starts EnterRun, which loads the game
 * scene, subscribes to the run's events and creates the chapter. When the game reaches its End
 * state, OnGameStateChanged settles the account, unsubscribes, reports the run and starts
 * ReturnToMenu. Both directions share SceneLoadAsync, which swaps the scenes behind the loading
 * screen. A finished tutorial goes on as a normal run in the same scene, through a second call of
 * Play.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/run/Game.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/map/Map.h"
#include "game/ui/GameUI.h"
#include "game/ui/screens/UIEndScreen.h"
#include "game/ui/screens/UIPauseScreen.h"
#include "meta/Meta.h"
#include "meta/MetaAnalytics.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

using namespace engine;
using namespace game;
using DisplayState = toolkit::UIPopup::DisplayStateType;

namespace {

constexpr const char* TutorialId = "GameTutorial";
/// Where the progress of a held scene load stops.
constexpr float SceneReady = 0.9f;
constexpr int RoomsPerReport = 5;

}  // namespace

void Meta::Play(bool tutorial, bool skipSceneLoad) {
    _gameIsTutorial = tutorial;
    _runChapterIndex = ChapterSelected();
    tutorial ? MetaAnalytics::TutorialStart(TutorialId) : MetaAnalytics::GameStart(_runChapterIndex);

    if (!skipSceneLoad) {
        StartRoutine(EnterRun(tutorial));
    } else if (GameChapter* chapter = Game::HasInstance() ? Game::Instance().Chapter() : nullptr) {
        chapter->HasTutorial = tutorial;
    }
}

Routine Meta::EnterRun(bool tutorial) {
    co_await SceneLoadAsync(SceneGameBuildIndex);
    // Without this, OnGameSave would answer with the previous run's result and credit nothing.
    _bookedResult.reset();

    const GameUI& ui = GameUI::Instance();
    ui.PauseScreen()->Save.Add(this, &Meta::OnGameSave);
    ui.EndScreen()->Save.Add(this, &Meta::OnGameSave);
    ui.EndScreen()->GoldX2.Add(this, &Meta::OnGameGoldX2);
    Game::Instance().StateChanged.Add(this, &Meta::OnGameStateChanged);

    // Comes before the next line, which needs the player character to subscribe to its KO event.
    _playerAccount->SetupPlayer();
    PlayerInfo::From(&_playerAccount->PlayerCharacter())->KO.Add(this, &Meta::OnGamePlayerKO);

    // The copy starts with the next frame, so the template's own flag is never touched.
    _gameChapter = Instantiate(*MetaData::Instance().GameChapters().at(_runChapterIndex));
    _gameChapter->HasTutorial = tutorial;
    if (tutorial) {
        _gameChapter->TutorialCompleted.Add(this, &Meta::OnGameTutorialCompleted);
        _gameChapter->TutorialRoomCompleted.Add(this, &Meta::OnGameTutorialRoomCompleted);
    }
    _gameChapter->NormalRoomCompleted.Add(this, &Meta::OnGameNormalRoomCompleted);
    MetaData::Instance().SetupDropItemRates(*_gameChapter);
}

Routine Meta::ReturnToMenu(bool hasChapterFailed) {
    co_await SceneLoadAsync(SceneMetaBuildIndex);
    Show(MetaScreenType::World);
    ShowHUD(true);
    if (hasChapterFailed) _chapterFailedPopup->Show();
}

Task<void> Meta::SceneLoadAsync(int buildIndex) {
    const bool isGame = buildIndex == SceneGameBuildIndex;
    // A run that ends before its first room leaves the screen up, and this wait behind.
    _hideLoadingScreen.Stop();
    if (isGame) ShowHUD(false);
    // A screen on its way out is left to finish, so that showing it starts from a hidden state.
    if (_loadingScreen->DisplayState() == DisplayState::Hiding) co_await _loadingScreen->WaitForHiddenCoroutine();
    _loadingScreen->Show();
    co_await _loadingScreen->WaitForShownAsync();

    const std::shared_ptr<SceneLoad> load = Scenes::Load(buildIndex);
    // Holds the new scene back, so the old pages or the player can be put away before it takes
    // over.
    load->AllowActivation = false;
    Log::Info("Loading scene '{0}'...", Scenes::NameOf(buildIndex));
    while (load->Progress < SceneReady) co_await NextFrame();

    if (isGame) {
        Hide();
    } else if (_playerAccount->HasPlayer()) {
        // The run's player is not wanted in the menu, so it is destroyed while the loading screen
        // covers it.
        _playerAccount->PlayerCharacter().GetNode().Destroy();
    }
    load->AllowActivation = true;
    while (!load->IsDone) co_await NextFrame();

    // Coming back, this is what releases the routines that wait in MenuIsBack.
    SetMetaContentActive(!isGame);
    co_await NextFrame();
    co_await NextFrame();
    if (isGame) {
        // Started on its own, not awaited: EnterRun creates the chapter after this task returns,
        // so waiting here for a room would hold that up.
        _hideLoadingScreen = StartRoutine(HideLoadingScreenForGame());
    } else {
        _loadingScreen->Hide();
    }
}

Routine Meta::HideLoadingScreenForGame() {
    while (!Map::HasInstance() || !Map::Instance().CurrentInfo()) co_await NextFrame();
    _loadingScreen->Hide();
}

void Meta::OnGameStateChanged(Game& game) {
    if (game.State() != GameState::End) return;
    const bool hasChapterFailed = _gameChapter && _gameChapter->HasFailedToLoad();
    // The tutorial is free.
    if (hasChapterFailed && !_gameIsTutorial) _playerAccount->AddEnergy(MetaData::Instance().PlayEnergyCost());
    GameSessionEnded.Raise(game);
    // The quests have just counted the run.
    _playerAccount->Save();

    const GameUI& ui = GameUI::Instance();
    // From here on a further state change or save request from this run no longer reaches this
    // object, so the run is reported once.
    game.StateChanged.RemoveAll(this);
    ui.EndScreen()->Save.RemoveAll(this);
    ui.PauseScreen()->Save.RemoveAll(this);
    ui.EndScreen()->GoldX2.RemoveAll(this);
    if (_gameChapter) _gameChapter->NormalRoomCompleted.RemoveAll(this);
    if (_playerAccount->HasPlayer()) PlayerInfo::From(&_playerAccount->PlayerCharacter())->KO.RemoveAll(this);

    // A pause screen that is not fully hidden marks the run as ended from there.
    MetaAnalytics::GameOver(_runChapterIndex, game, ui.PauseScreen()->DisplayState() != DisplayState::Hidden);
    StartRoutine(ReturnToMenu(hasChapterFailed));
}

void Meta::OnGamePlayerKO() {
    // RoomIndex counts from 0, the report from 1.
    if (_gameChapter) MetaAnalytics::KO(_runChapterIndex, _gameChapter->RoomIndex() + 1);
}

void Meta::OnGameTutorialCompleted(GameChapter& chapter) {
    chapter.TutorialCompleted.RemoveAll(this);
    chapter.TutorialRoomCompleted.RemoveAll(this);
    // Stored under the run's chapter before Play, which reads the selected chapter anew.
    SetGameTutorialDone(_runChapterIndex);
    MetaAnalytics::TutorialComplete(TutorialId);
    // The scene stays: this clears the chapter's tutorial flag and reports the start of a normal
    // run.
    Play(false, true);
}

void Meta::OnGameTutorialRoomCompleted(GameChapter&, int roomNumber) {
    MetaAnalytics::TutorialStep(TutorialId, roomNumber);
}

void Meta::OnGameNormalRoomCompleted(GameChapter& chapter, int roomNumber) {
    // Reports rooms 5, 10, 15 and so on. Zero needs its own test, as 0 % 5 is 0 too.
    if (roomNumber == 0 || roomNumber % RoomsPerReport != 0) return;
    MetaAnalytics::LevelComplete(_runChapterIndex, chapter.GetNode().Name(), roomNumber);
}

}  // namespace meta
