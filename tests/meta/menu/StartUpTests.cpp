// The game from its first scene on.
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Input.h"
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
    // The shipped content but for that one file.
    namespace fs = std::filesystem;
    const fs::path damaged = DataFolder() / "content";
    for (const auto& entry : fs::recursive_directory_iterator(Application::StreamingAssetsPath())) {
        const fs::path link = damaged / entry.path().lexically_relative(Application::StreamingAssetsPath());
        fs::create_directories(link.parent_path());
        if (entry.is_regular_file()) fs::create_symlink(entry.path(), link);
    }
    ASSERT_TRUE(fs::remove(damaged / "AssetBundles/StandaloneLinux/main"));
    Application::Stop();
    Options.ContentFolder = damaged;
    Application::Start(Options);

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
