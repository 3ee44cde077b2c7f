/*
 * Drives a popup through showing and hiding and compares the hooks it calls, in order, with the
 * expected list. RecordingPopup collects the hooks and TakeHooks empties the list, so each check
 * sees what happened since the one before. PlacePopup puts the popup where full screen is hardest
 * to reach, and the tests then mix Show, Hide and HideInstant with frames and waiting routines.
 */
#include "engine/host/Screen.h"
#include "tests/support/CanvasTest.h"
#include "toolkit/ui/UIPopup.h"

using namespace engine;
using namespace toolkit;
using testing::ElementsAre;
using State = UIPopup::DisplayStateType;

namespace {

class RecordingPopup : public UIPopup {
public:
    std::vector<std::string> TakeHooks() { return std::exchange(_hooks, {}); }

private:
    void OnShowing() override { _hooks.push_back("Showing"); }
    void OnShown() override { _hooks.push_back("Shown"); }
    void OnHiding() override { _hooks.push_back("Hiding"); }
    // By the time this hook runs the popup must be ready to show again; if it is not, the recorded
    // text differs and the comparison fails.
    void OnHidden() override { _hooks.push_back(CanShow() ? "Hidden" : "Hidden too early"); }

    std::vector<std::string> _hooks;
};

}  // namespace

class PopupTest : public CanvasTest {
protected:
    RecordingPopup& PlacePopup(bool active = true) {
        Types::Add<RecordingPopup>();
        // The popup is 10 by 10 inside a corner node scaled by 2, so covering the screen means
        // undoing both the parent's offset and its scale.
        PlaceCanvas(fmt::format(R"("Corner": {{"rect": ["top-left", 300, 200], "scale": 2, "children": {{"Popup": {{
            "base": "ui/kit/dialog", "active": {}, "rect": [10, 10],
            "RecordingPopup": {{"_content": "./Content", "_forceFullscreen": true}}}}}}}})",
                                active));
        return Get<RecordingPopup>("Popup");
    }
};

TEST_F(PopupTest, ItGoesRoundOnRealTimeAndDropsAShowWhileHiding) {
    RecordingPopup& popup = PlacePopup();
    // With game time stopped, the animations and waits can end only on real time.
    Time::SetScale(0);
    // Both hides meet a hidden popup and the second Show one already on its way, so none of the
    // three may add a hook.
    popup.Hide();
    popup.HideInstant();
    popup.Show();
    popup.Show();
    const RoutineHandle shown = Routines::StartUnowned(popup.WaitForShownCoroutine());
    const RoutineHandle hiding = Routines::StartUnowned(popup.WaitForHidingAsync());
    RunFor(1);
    EXPECT_FALSE(shown.IsRunning());
    EXPECT_TRUE(hiding.IsRunning());
    // Waiting for a state already reached ends at once.
    EXPECT_FALSE(Routines::StartUnowned(popup.WaitForShownAsync()).IsRunning());

    popup.Hide();
    // This Show comes during hiding and is dropped, not queued; otherwise a second "Showing" would
    // end the list below.
    popup.Show();
    const RoutineHandle hidden = Routines::StartUnowned(popup.WaitForHiddenCoroutine());
    RunFrames();
    EXPECT_FALSE(hiding.IsRunning());
    EXPECT_TRUE(hidden.IsRunning());
    RunFor(1);
    EXPECT_FALSE(hidden.IsRunning());
    EXPECT_THAT(popup.TakeHooks(), ElementsAre("Showing", "Shown", "Hiding", "Hidden"));
}

TEST_F(PopupTest, HidingBeforeItIsShownStillEndsHidden) {
    for (const bool startsActive : {true, false}) {
        // Hides in the frame of the Show, one frame later and five frames later, each before the
        // popup is fully shown, so "Shown" must be missing.
        for (const int frames : {0, 1, 5}) {
            RecordingPopup& popup = PlacePopup(startsActive);
            popup.Show();
            RunFrames(frames);
            popup.Hide();
            RunFor(1);
            EXPECT_THAT(popup.TakeHooks(), ElementsAre("Showing", "Hiding", "Hidden")) << startsActive << frames;
        }
    }
}

TEST_F(PopupTest, ItCanBeShownAgainInTheFrameOfAnInstantHide) {
    RecordingPopup& popup = PlacePopup(false);
    popup.Show();
    RunFor(1);
    popup.HideInstant();
    // No frame runs after HideInstant, so both hiding hooks must have been called inside it.
    EXPECT_THAT(popup.TakeHooks(), ElementsAre("Showing", "Shown", "Hiding", "Hidden"));
    popup.Show();
    RunFor(1);
    EXPECT_THAT(popup.TakeHooks(), ElementsAre("Showing", "Shown"));
}

TEST_F(PopupTest, EveryShowingCoversTheScreenAsItIsThen) {
    RecordingPopup& popup = PlacePopup();
    for (const int height : {1920, 2400}) {
        Screen::SetDevice(1080, height);
        Screen::SetResolution(1080, height);
        RunFrames();
        popup.Show();
        // Read without running a frame after Show, so the popup has to take its size within the
        // call. The second round has a taller screen, which a size kept from the first would miss.
        EXPECT_EQ(Area("Popup"), (Rect{0, 0, 1080, static_cast<float>(height)}));
        popup.HideInstant();
    }
}

TEST_F(PopupTest, TheKitsDialogClosesByItsButtonAndFaultyPopupsAreRefused) {
    PlaceCanvas(R"("Popup": {"base": "ui/kit/dialog", "UIPopup": {"_content": "./Content"}})");
    Get<UIPopup>("Popup").Show();
    RunFor(1);
    Tap("Close");
    EXPECT_EQ(Get<UIPopup>("Popup").DisplayState(), State::Hiding);

    // Errors are announced before the load that raises them. The active Content brings the first,
    // and the empty list of behaviours, which leaves the controller without its state machine, the
    // second.
    ExpectError("stored inactive");
    ExpectError("needs a PopupStateMachine");
    Load(R"({"base": "ui/kit/popup", "UIPopup": {"_content": "./Content"}, "children": {"Content": {"active": true}},
             "Animator": {"controller": {"base": "ui/kit/popup-machine", "behaviours": []}}})");
}
