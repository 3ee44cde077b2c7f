// The game from its first scene on.
#include "engine/assets/Archive.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Files.h"
#include "engine/host/Input.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Settings.h"
#include "engine/render/textures/Sprite.h"
#include "game/run/Game.h"
#include "game/run/GameSettings.h"
#include "game/run/debug/DebugPanel.h"
#include "game/run/debug/LogConsole.h"
#include "meta/startup/StartUp.h"
#include "tests/meta/menu/MenuTest.h"

using namespace engine;
using namespace game;
using namespace meta;

namespace {

class StartUpTest : public MenuTest {
protected:
    /// As a returning player, whose account `changes` (as `StoreAccount`).
    void Launch(std::string_view changes = "{}") {
        StoreAccount(changes);
        GameSettings::StaticInitialize();
        Scenes::Load(0);
        ASSERT_TRUE(RunUntil([] { return Scenes::Find("StartUp"); }));
    }
    void WaitForMenu() {
        ASSERT_TRUE(RunUntil([] { return !Scenes::Find("StartUp"); }));
    }

    void TapWithFourFingers() {
        for (const auto report : {Input::Press, Input::Release}) {
            for (int finger = 0; finger < 4; ++finger) report(finger, {1, 1});
            RunFrames(2);
        }
    }
};

TEST_F(StartUpTest, AMissingMainBundleOrManifestIsToldOnTheTitle) {
    for (const std::string bundle : {"main", "StandaloneLinux"}) {
        SCOPED_TRACE(bundle);
        RestartOnContent(
            [&](const auto& folder) { std::filesystem::remove(folder / "AssetBundles/StandaloneLinux" / bundle); });
        ExpectError("StandaloneLinux/" + bundle);
        Launch();
        RunFor(8);
        const Node& popup = *Ref(Scenes::FindComponent<StartUp>()->GetNode().Find("DamagedFiles"));
        EXPECT_TRUE(popup.FindDescendant("Message")->IsActiveInHierarchy());
        EXPECT_FALSE(Meta::HasInstance());

        popup.FindDescendant("GoOn")->GetComponent<Button>()->Click();
        WaitForMenu();
        StartRun();
    }
}

// The player's account lacks two of the quests, which a sound launch adds and saves with the next change, and its day
// has ended: without the quests' bundle no launch gets that far, so none saves an account without them, not even for
// the day's reset. The damage is told once.
TEST_F(StartUpTest, DamagedQuestsAreToldOnTheTitleAndEndTheGameBeforeTheMenuCanSaveTheAccount) {
    const std::string quests = "AssetBundles/StandaloneLinux/quests";
    const std::string account = R"({"_dailyResetTime": "03/02/2026 00:00:00", "serializationData": {"_dailyQuests": [
        {"class": "FinishRoomsQuest", "_dataId": "short-walk", "_status": 1, "_currentRoomCount": 10},
        {"class": "ReviveQuest", "_dataId": "watch-adverts", "_status": 1, "_currentAdCount": 1},
        {"class": "UpgradeGearQuest", "_dataId": "upgrade-gear"}, {"class": "UpgradeTalentQuest", "_dataId": "learn-talent"}]}})";
    ExpectError("quests is damaged");
    for (const bool isWhole : {true, false}) {
        SCOPED_TRACE(isWhole ? "whole" : "one entry");
        RestartOnContent([&](const auto& folder) {
            if (!isWhole) return DamageEntry(folder / quests, "quests/short-walk.json");
            const std::string bytes = ReadFile(folder / quests);
            std::filesystem::remove(folder / quests);
            WriteFile(folder / quests, bytes.substr(0, bytes.size() / 2));
        });
        const int told = LoggedCount("quests is damaged");
        Launch(account);
        const Ref<Node> popup = Scenes::FindComponent<StartUp>()->GetNode().Find("DamagedQuests");
        ASSERT_TRUE(RunUntil([&] { return popup && popup->FindDescendant("Message")->IsActiveInHierarchy(); }, 20));
        RunFor(3);
        const std::string stored = Settings::GetString(MetaPlayerAccount::SaveKey);
        EXPECT_THAT(stored, testing::HasSubstr("learn-talent"));
        EXPECT_THAT(stored, testing::HasSubstr(R"("_dailyResetTime":"03/02/2026 00:00:00")"));
        EXPECT_THAT(stored, testing::HasSubstr(R"("_currentRoomCount":10)"));
        EXPECT_FALSE(Menu().IsInitialized());
        EXPECT_TRUE(Scenes::Find("StartUp"));
        EXPECT_EQ(LoggedCount("quests is damaged"), told + 1);

        popup->FindDescendant("GoOn")->GetComponent<Button>()->Click();
        std::string ending;
        try {
            RunFor(2);
        } catch (const std::runtime_error& error) {
            ending = error.what();
        }
        EXPECT_THAT(ending, testing::MatchesRegex(".*/quests is damaged: .*; please install the game again"));
        EXPECT_EQ(Settings::GetString(MetaPlayerAccount::SaveKey), stored);
    }
}

TEST_F(StartUpTest, DamageToWhatTheGameNeedsEndsItAtOnceWithTheDamagedFile) {
    struct Case {
        std::string Entry;
        std::function<void()> Use;
        /// Besides the line that ends the game: a font fails the frame's drawing first.
        int LoggedErrors;
    };
    const std::vector<Case> cases{
        {"scenes/main.json", [] { Scenes::Load(Meta::SceneMetaBuildIndex); }, 0},
        {"ui/fonts/body.data", [this] { Place(R"({"base": "ui/kit/canvas", "children": {"Line": {"text": "Hi"}}})"); },
         1},
    };
    // Letters are read when they are drawn.
    const OffscreenDisplay display;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Entry);
        RestartOnContent([&](const auto& folder) { DamageEntry(folder / "resources.zip", c.Entry); });
        c.Use();
        std::string ending;
        for (int frame = 0; frame < 60 && ending.empty(); ++frame) {
            try {
                RunFrames();
            } catch (const std::runtime_error& error) {
                ending = error.what();
            }
        }
        EXPECT_THAT(ending, testing::HasSubstr("resources.zip is damaged: " + c.Entry));
        EXPECT_EQ(LoggedCount(c.Entry), c.LoggedErrors);
        if (c.LoggedErrors > 0) ExpectError(c.Entry);
    }
}

TEST_F(StartUpTest, AFileThatIsNotAsItWasPackedEndsTheGameWithItsNameWhateverFailsAfterIt) {
    enum Harm { Flipped, Garbled, Invalid };
    struct Case {
        std::string Entry;
        Harm How;
        /// What needs it once the menu is up, if the menu does not.
        std::function<void()> Use = [] {};
        /// What is logged besides: a handler that fails first, or what a development build tells the author of a
        /// file that needs it.
        std::string Logged = {};
    };
    const auto load = [](std::string id) { return [id] { Content::Load<Asset>(id); }; };
    // Without it, each of these fails something else first: a reference, a load, a scene or a template.
    const std::vector<Case> cases{
        {"sounds/mixers/normal.json", Flipped, [] {}, Application::IsDevelopmentBuild ? "needs \"_normalMixer\"" : ""},
        {"sounds/mixers/unscaled.json", Flipped, [] {},
         Application::IsDevelopmentBuild ? "needs \"_unscaledMixer\"" : ""},
        {"project/physics.json", Flipped, load("project/physics")},
        {"project/text.json", Flipped, [] {}, "holds no TextSettings"},
        {"shaders/passes/smooth-edges.json", Flipped, load("shaders/passes/smooth-edges")},
        // Drawn at the end of every frame, which it fails.
        {"shaders/passes/copy.json", Flipped},
        {"scenes/main.json", Garbled},
        {"scenes/start-up.json", Garbled},
        {"catalogue/gear/daisy-ruff.json", Garbled},
        {"ui/run/minimap/enemy.json", Invalid, [this] { StartRun(); }},
    };
    const OffscreenDisplay display;
    for (const auto& [entry, harm, use, logged] : cases) {
        // A development build tells the author instead (below).
        if (harm != Flipped && Application::IsDevelopmentBuild) continue;
        SCOPED_TRACE(entry);
        if (!logged.empty()) ExpectError(logged);
        testing::internal::CaptureStderr();
        RestartOnContent([&](const auto& folder) {
            const std::string id = entry.substr(0, entry.size() - 5);
            if (harm == Flipped) DamageEntry(folder / "resources.zip", entry);
            if (harm == Garbled) {
                RewriteText(folder / "resources.zip", id, [](std::string text) {
                    return text.insert(text.size() / 2, std::string("\0\xff garbage", 10));
                });
            }
            if (harm == Invalid) RewriteText(folder / "resources.zip", id, [](auto) { return R"({"Nonsense": {}})"; });
        });
        // As the program runs: what ends the start-up is told as main tells it, what ends a frame as the frame does.
        std::string ending;
        try {
            StoreAccount();
            GameSettings::StaticInitialize();
            Scenes::Load(0);
        } catch (const std::exception& error) {
            ending = Application::WhatEnded(error);
        }
        bool isUp = false;
        try {
            isUp = ending.empty() && RunUntil([] { return Scenes::Find("Main") && !Scenes::Find("StartUp"); });
        } catch (const std::exception& error) {
            ending = error.what();
        }
        try {
            if (isUp) use();
        } catch (const std::exception& error) {
            ending = Application::WhatEnded(error);
        }
        EXPECT_THAT(ending, testing::HasSubstr("resources.zip is damaged: " + entry));
        EXPECT_THAT(ending, testing::EndsWith("; please install the game again"));
        // What failed after it stays in the log, off the player's screen.
        if (!logged.empty())
            EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr(logged)));
        else
            testing::internal::GetCapturedStderr();
    }
}

// The game itself, on a copy of the installed content with one file damaged: the one line on its screen names that
// file, whatever failed after it, before the first frame (the mixers) or in one (the scene).
TEST_F(StartUpTest, TheGameTellsThePlayerTheDamageAndNothingElse) {
    namespace fs = std::filesystem;
    if (Application::IsDevelopmentBuild) GTEST_SKIP() << "A development build tells the author instead";
    const fs::path installed = DataFolder() / "installed";
    fs::create_directories(installed / "bin");
    fs::copy_file(fs::canonical("/proc/self/exe").parent_path() / "vorbex", installed / "bin/vorbex");
    fs::create_directory_symlink(DataFolder() / "content", installed / "data");
    for (const char* entry : {"sounds/mixers/normal.json", "project/text.json", "scenes/start-up.json"}) {
        SCOPED_TRACE(entry);
        RestartOnContent([&](const auto& folder) { DamageEntry(folder / "resources.zip", entry); });
        const fs::path told = DataFolder() / "told.txt";
        const int status = std::system(fmt::format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 '{}' "
                                                   "--data-dir '{}' >/dev/null 2>'{}'",
                                                   (installed / "bin/vorbex").string(),
                                                   (DataFolder() / "player").string(), told.string())
                                           .c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1);
        // A warning may come first, such as that there is no sound device.
        const std::string text = ReadFile(told);
        EXPECT_THAT(text, testing::EndsWith(
                              fmt::format("vorbex: {} is damaged: {} cannot be read; please install the game again\n",
                                          (installed / "data/resources.zip").string(), entry)));
        EXPECT_EQ(text.find("vorbex: "), text.rfind("vorbex: ")) << text;
    }
}

TEST_F(StartUpTest, WhyAPackedFileDoesNotParseIsToldToTheAuthorInADevelopmentBuild) {
    RestartOnContent([](const auto& folder) {
        RewriteText(folder / "resources.zip", "scenes/start-up", [](auto) { return "{\"Start\": "; });
    });
    Scenes::Load(0);
    std::string ending;
    try {
        RunFrames(2);
    } catch (const std::runtime_error& error) {
        ending = error.what();
    }
    if (Application::IsDevelopmentBuild) {
        ExpectError("content/scenes/start-up.json: parse error");
        EXPECT_EQ(ending, "There is no scene with the build index 0 in content/scenes/start-up.json");
    } else {
        EXPECT_THAT(ending, testing::HasSubstr("resources.zip is damaged: scenes/start-up.json"));
    }
}

/// The scenes, the services and the project's settings, as packed: what the game cannot go without, or goes on without.
std::vector<std::string> FilesThatTheGameNeeds() {
    const Archive archive(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                          "data/resources.zip");
    std::vector<std::string> files;
    std::ranges::copy_if(archive.Ids(), std::back_inserter(files), [](const std::string& id) {
        return id.starts_with("scenes/") || id.starts_with("services/") || id.starts_with("project/");
    });
    return files;
}

class FileThatTheGameNeedsTest : public StartUpTest, public testing::WithParamInterface<std::string> {};

// Taken away or left as `{}`, as its author could have packed it: the game ends with a line that names the file, or
// plays on without it, and either way tells it once, never in a loop and never with an empty window.
TEST_P(FileThatTheGameNeedsTest, EndsTheGameWithItsNameOrGoesOnWithoutItWhenMissingOrEmpty) {
    const std::string& id = GetParam();
    AllowErrors();
    for (const bool isDeleted : {true, false}) {
        SCOPED_TRACE(id + (isDeleted ? " deleted" : " as {}"));
        RestartOnContent([&](const auto& folder) {
            if (isDeleted) RemoveFile(folder / "resources.zip", id);
            if (!isDeleted) RewriteText(folder / "resources.zip", id, [](auto) { return "{}"; });
        });
        testing::internal::CaptureStderr();
        // As the program runs, into a run and a second in it, for no longer than a player would wait for the title.
        std::string ending;
        bool hasPlayed = false;
        try {
            // Text and shaders are read when they are drawn; the run is played undrawn, which is quicker.
            std::optional<OffscreenDisplay> display(std::in_place);
            StoreAccount();
            GameSettings::StaticInitialize();
            Scenes::Load(0);
            if (RunUntil([] { return Scenes::Find("Main") && !Scenes::Find("StartUp"); }, 30)) {
                display.reset();
                StartRun();
                RunFor(1);
                hasPlayed = Game::HasInstance() && Game::Instance().Chapter();
            }
        } catch (const std::exception& error) {
            ending = Application::WhatEnded(error);
        }
        if (ending.empty()) {
            EXPECT_TRUE(hasPlayed);
        } else {
            EXPECT_THAT(ending, testing::HasSubstr("content/" + id + ".json"));
        }
        // What the terminal shows besides: once the game is to end, what fails after it stays in the log.
        const std::string shown = testing::internal::GetCapturedStderr();
        EXPECT_LE(std::ranges::count(shown, '\n'), 2) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Packed, FileThatTheGameNeedsTest, testing::ValuesIn(FilesThatTheGameNeeds()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST_F(StartUpTest, AMenuSceneWithoutTheMetaGameStillBringsTheMenu) {
    RestartOnContent([](const auto& folder) {
        RewriteText(folder / "resources.zip", "scenes/main", [](std::string text) {
            Value scene = Value::Parse(text);
            scene["children"].Erase("[META]");
            return scene.ToJson();
        });
    });
    Launch();
    WaitForMenu();
    StartRun();
}

TEST_F(StartUpTest, APictureOfTheTopBarThatIsMissingIsToldOnceWithItsFileAndTheMenuGoesOn) {
    const OffscreenDisplay display;
    const auto pictures = [] {
        std::set<std::string> ids;
        for (const Image* image : Find("TopBar").GetComponentsInChildren<Image>()) {
            if (image->Sprite() && !image->Sprite()->ContentId().empty()) ids.insert(image->Sprite()->ContentId());
        }
        return ids;
    };
    StoreAccount();
    OpenMenu();
    const std::set<std::string> shown = pictures();
    ASSERT_GE(shown.size(), 4u);
    for (const std::string& id : shown) {
        SCOPED_TRACE(id);
        RestartOnContent([&](const auto& folder) { RemoveData(folder / "resources.zip", id); });
        const std::string told = "content/" + id + ".svg holds no picture";
        ExpectError(told);
        StoreAccount();
        OpenMenu();
        RunFor(1);
        EXPECT_EQ(LoggedCount(told), 1);
        EXPECT_TRUE(Menu().IsInitialized());
    }
}

TEST_F(StartUpTest, DamagedMusicIsLeftOutWithOneError) {
    RestartOnContent([](const auto& folder) { DamageEntry(folder / "resources.zip", "music/menu.data"); });
    ASSERT_TRUE(AudioOutput::OpenLoopback());
    ExpectError("music/menu.data");
    Launch();
    WaitForMenu();
    for (int second = 0; second < 3; ++second) {
        RunFor(1);
        AudioOutput::Render(1);
    }
    EXPECT_EQ(LoggedCount("music/menu.data"), 1);
    StartRun();
}

TEST_F(StartUpTest, OnlyADevelopmentBuildHasDebugPanelsAndALogConsole) {
    Launch();
    WaitForMenu();
    TapWithFourFingers();
    if (!Application::IsDevelopmentBuild) {
        const auto isClean = [] { return !Scenes::FindComponent<DebugPanel>() && !LogConsole::HasInstance(); };
        EXPECT_TRUE(isClean());
        StartRun();
        EXPECT_TRUE(isClean());
        return;
    }

    for (const char* method : {"UnlockAllChapters", "CompleteAllQuests", "SetVariantCamera1Default", "ShowConsole"}) {
        Click(fmt::format("{} Button", method));
        RunFrames(2);
    }
    EXPECT_TRUE(Account().IsChapterAvailable(4));
    EXPECT_EQ(Account().DailyQuests().at(0)->Status(), QuestStatus::Complete);
    EXPECT_EQ(GameSettings::Instance().Variant(), GameSettings::VariantType::Camera1);
    const Label* messages = LogConsole::Instance().GetNode().FindDescendant("Messages")->GetComponent<Label>();
    EXPECT_THAT(messages->Text(), testing::HasSubstr("Unlocked all chapters"));

    StartRun();
    EXPECT_NE(Scenes::FindComponent<DebugPanel>(), nullptr);
}

}  // namespace
