// The game from its first scene on.
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Input.h"
#include "engine/host/OffscreenDisplay.h"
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
    void Launch() {
        StoreAccount();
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

TEST_F(StartUpTest, AMissingMainBundleIsToldOnTheTitle) {
    RestartOnContent([](const auto& folder) { std::filesystem::remove(folder / "AssetBundles/StandaloneLinux/main"); });
    ExpectError("StandaloneLinux/main");
    Launch();
    RunFor(8);
    const Node& popup = *Ref(Scenes::FindComponent<StartUp>()->GetNode().Find("DamagedFiles"));
    EXPECT_TRUE(popup.FindDescendant("Message")->IsActiveInHierarchy());
    EXPECT_FALSE(Meta::HasInstance());

    popup.FindDescendant("GoOn")->GetComponent<Button>()->Click();
    WaitForMenu();
    StartRun();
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
