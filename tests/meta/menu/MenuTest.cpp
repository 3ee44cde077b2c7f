/*
 * Takes a test through the menu and its runs. An account is stored first, OpenMenu loads the scene
 * that reads it, and StartRun, EnterNextRoom, ClearRoom and QuitRun then lead into a run and back.
 * The waits run the engine until a condition holds, and PlayedStage is the one that tells that a
 * room has really begun.
 */
#include "tests/meta/menu/MenuTest.h"

#include <ranges>

#include "engine/canvas/controls/Button.h"
#include "engine/host/Settings.h"
#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/GameStage.h"
#include "game/ui/GameUI.h"
#include "game/ui/screens/UIPauseScreen.h"

using namespace engine;
using namespace game;
using namespace meta;

namespace {

/// A room cannot be left while it fades in.
constexpr double FadeInTime = 0.4;

GameStage* PlayedStage() {
    GameStage* stage = Game::HasInstance() ? Game::Instance().Stage() : nullptr;
    return stage && stage->IsStarted() && !stage->IsWarmUp() ? stage : nullptr;
}

}  // namespace

void MenuTest::StoreAccount(std::string_view changes) {
    Value record = Value::Parse(R"({
        "_energyBase": 30, "_equippedGearIDs": [0, 1, 2, -1, -1], "IsDailyRewardClaimed": true, "_dailyRewardClaimedTotal": 1,
        "_dailyResetTime": "03/03/2026 00:00:00", "_monthlyResetTime": "04/01/2026 00:00:00",
        "_dailyResetDays": [["03/02/2026 00:00:00", "03/02/2026 00:00:00", 0]], "_monthlyRewardsClaimed": [],
        "_gears": [{"_dataId": "WEAPON.seed-carbine", "_id": 0, "_level": 2}, {"_dataId": "HORN.rhino-horn", "_id": 1},
                   {"_dataId": "ELYTRA.azure-elytra", "_id": 2}]})");
    const Value changed = Value::Parse(changes);
    // Members are replaced whole: a given _gears drops all three default gears instead of merging
    // with them.
    for (const auto& [name, value] : changed.AsObject()) record[name] = value;
    Settings::SetString(MetaPlayerAccount::SaveKey, record.ToJson());
    Settings::SetString("GameTutorialsDone", "[0]");
    Meta::SetIsNewPlayerAccount(false);
}

void MenuTest::OpenMenu() {
    GameSettings::StaticInitialize();
    Scenes::Load(Meta::SceneMetaBuildIndex);
    ASSERT_TRUE(RunUntil([] { return Meta::HasInstance() && Menu().IsInitialized(); }));
    RunFor(0.5);
}

Node& MenuTest::Find(std::string_view path) {
    Ref<Node> node = Menu().GetNode();
    for (const auto name : std::views::split(path, '/')) node = node->FindDescendant({name.begin(), name.end()});
    return *node;
}

void MenuTest::Click(std::string_view path) {
    Ref(Find(path).GetComponent<Button>())->Click();
}

void MenuTest::StartRun() {
    Click("WorldPage/Play");
    ASSERT_TRUE(RunUntil(PlayedStage));
    RunFor(FadeInTime);
}

void MenuTest::EnterNextRoom() {
    // The old stage may still count as played right after the call; the Ref turns false once it is
    // destroyed, so the wait cannot end on it.
    const Ref<GameStage> left = PlayedStage();
    Game::Instance().Chapter()->LoadNextRoom();
    ASSERT_TRUE(RunUntil([&] { return !left && PlayedStage(); }));
    RunFor(FadeInTime);
}

void MenuTest::ClearRoom() {
    ASSERT_TRUE(RunUntil([] {
        // Loops over a copy, as a death may change the live list. The wait repeats this, so
        // enemies that appear later fall too.
        for (const auto& enemy : std::vector(Game::Instance().EnemyCharacters())) enemy->SetHP(0);
        return PlayedStage()->IsCompleted();
    }));
}

void MenuTest::QuitRun() {
    GameSaveResult result;
    // Raised before the state changes to End, while the run is still there to be booked.
    GameUI::Instance().PauseScreen()->Save.Raise(Game::Instance(), result);
    Game::Instance().SetState(GameState::End);
    ASSERT_TRUE(RunUntil([] { return IsOpen("TopBar"); }));
}
