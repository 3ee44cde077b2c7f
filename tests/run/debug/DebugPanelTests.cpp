/*
 * Places the debug panel, works it through simulated touches and button clicks, and reads back its
 * visibility, the player's stats and the log console. The fixture's SetUp decides whether a test
 * runs at all, since the panel exists in development builds alone. Input is taken up as frames
 * run, so frames have to pass between an action and its check.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Input.h"
#include "game/run/debug/GameDebugPanel.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class DebugPanels : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Panel = Place<GameDebugPanel>(R"({"base": "ui/debug/game-panel"})");
        RunFrames(2);
        // In other builds the panel must have removed itself within the two frames above. Skipping
        // here keeps the test bodies from using the empty reference.
        if (!Application::IsDevelopmentBuild) {
            EXPECT_FALSE(Panel);
            GTEST_SKIP();
        }
    }

    bool IsShown() const { return Panel->GetNode().Find("Panel")->IsActiveSelf(); }
    // Buttons are found by the name of their node, not by their label: "ShowConsole" looks for
    // "ShowConsole Button", whose label reads "Show Console".
    Button& ButtonOf(const std::string& method) const {
        return *Panel->GetNode().FindDescendant(method + " Button")->GetComponent<Button>();
    }
    void Press(const std::string& method) {
        ButtonOf(method).Click();
        RunFrames();
    }

    Ref<GameDebugPanel> Panel;
};

TEST_F(DebugPanels, ExactlyFourFingersToggleThePanelOnce) {
    struct Case {
        int Fingers;
        bool IsShown;
    };
    int down = 0;
    // The cases build on one another, as down carries the fingers over. Going from 3 to 5 and from
    // 5 to 0 passes four between frames and must not toggle. Four fingers show the panel, holding
    // them changes nothing, and four again after three hide it.
    for (const Case c : {Case{3, false}, {5, false}, {0, false}, {4, true}, {4, true}, {3, true}, {4, false}}) {
        while (down < c.Fingers) Input::Press(down++, {5, 5});
        while (down > c.Fingers) Input::Release(--down, {5, 5});
        RunFrames(3);
        EXPECT_EQ(IsShown(), c.IsShown) << c.Fingers;
    }
}

TEST_F(DebugPanels, ItsButtonsCheatAndOpenTheLog) {
    const GameCharacter& player = SpawnPlayer({}, R"({"GameCharacterStats": {"AttackPowerBase": 10}})");
    Panel->Show();
    RunFrames();
    std::vector<std::string> labels;
    for (const Button* button : Panel->GetComponentsInChildren<Button>())
        labels.push_back(button->GetComponentInChildren<Label>()->Text());
    EXPECT_THAT(labels, testing::ElementsAre("Attack x2", "Die", "Open Player Logs", "Show Console"));
    // No console has been placed yet, so there is nothing for this button to open.
    EXPECT_FALSE(ButtonOf("ShowConsole").IsInteractable());

    const Node& console = Place(R"({"base": "ui/debug/log-console"})");
    Log::Info("A seed has sprouted.");
    Press("Attackx2");
    Press("Attackx2");
    // Two presses double the 10 twice: 10, 20, 40.
    EXPECT_EQ(player.Stats().AttackPowerBase, 40);

    Press("ShowConsole");
    EXPECT_FALSE(IsShown());
    EXPECT_THAT(console.FindDescendant("Messages")->GetComponent<Label>()->Text(),
                testing::HasSubstr("A seed has sprouted."));
}

}  // namespace
