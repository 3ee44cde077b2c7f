/*
 * Plays fingers on placed canvases and checks which control answers. Tap and Drag make whole
 * gestures, while Input::Press, Move and Release are used where the order of events or a finger
 * that stays down matters. Listeners write what they hear into the fixture's list through Note,
 * and the tests compare that list, so its order and the absence of entries count as much as its
 * contents. RunFrames and RunFor let input, gliding and page turns take effect before a check.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Pager.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/pointer/EventTrigger.h"
#include "engine/canvas/pointer/Pointers.h"
#include "engine/host/Input.h"
#include "tests/support/CanvasTest.h"

using namespace engine;
using testing::ElementsAre;

// Middle is the centre of the 1080 by 1920 screen. A test with several stages empties Heard with
// std::exchange between them, or entries of one stage would be counted in the next.
class PointerTest : public CanvasTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    void Note(std::string what) { Heard.push_back(std::move(what)); }

    std::vector<std::string> Heard;
};

TEST_F(PointerTest, OnlyWhatIsOnTopAndTouchableKeepsATapFromAButton) {
    // The flag tells whether the button under the cover still gets its click. Being invisible does
    // not let a tap through: a clear image and a group of alpha 0 both block it. Text, a cover
    // scaled to nothing, and one that is untouchable, sorted below or on a disabled canvas or
    // raycaster do not. In the last case the large child is cut to a clip of 9 by 9 at the top,
    // far from the tap.
    const std::pair<const char*, bool> cases[] = {
        {R"("text": "Words")", true},
        {R"("image": "#00000000")", false},
        {R"("image": "#000000", "scale": [1, 1, 0])", false},
        {R"("image": "#000000", "scale": 0)", true},
        {R"("image": "#000000", "CanvasGroup": {"alpha": 0})", false},
        {R"("image": "#000000", "CanvasGroup": {"touchable": false})", true},
        {R"("image": "#000000", "Canvas": {"overrideSorting": true, "sortingOrder": -1})", true},
        {R"("image": "#000000", "Canvas": {"enabled": false})", true},
        {R"("image": "#000000", "Canvas": {}, "CanvasRaycaster": {"enabled": false})", true},
        {R"("rect": ["top", 9, 9], "RectClip": {}, "children": {"Big": {"rect": [4000, 4000], "image": "#000000"}})",
         true},
    };
    for (const auto& [cover, clicks] : cases) {
        Node& canvas =
            PlaceCanvas(fmt::format(R"("Button": {{"base": "ui/kit/button-gold"}}, "Cover": {{{}}})", cover));
        Get<Button>("Button").Clicked.Add([&] { Note("click"); });
        Tap(Middle);
        EXPECT_EQ(std::exchange(Heard, {}).size(), clicks ? 1u : 0u) << cover;
        // The canvas goes at once, so that the next round finds its own Button and no older one.
        canvas.DestroyNow();
    }
}

TEST_F(PointerTest, AClickNeedsAUsableButtonAndAFingerThatLiftsOnIt) {
    PlaceCanvas(R"("Mark": {}, "Button": {"base": "ui/kit/button-gold",
                   "Button": {"onClick": {"target": "@Mark", "call": "Node.SetActive", "with": false}}})");
    auto& button = Get<Button>("Button");
    // Three gestures that must not click: a finger that lifts off the button, one still down when
    // the application loses focus, and a tap on a button that is not interactable.
    Drag(Middle, Middle + Vec2(0, 400));
    Drag(Middle, Middle, 1, false);
    Application::SetFocus(false);
    RunFrames(2);
    button.SetInteractable(false);
    Tap(Middle);
    EXPECT_TRUE(Get("Mark").IsActiveSelf());

    button.SetInteractable(true);
    // Clear does not take away the call given in the canvas text, so the drag below still switches
    // Mark off. That drag moves 60 but ends on the button, which counts as a click.
    button.Clicked.Clear();
    Drag(Middle, Middle + Vec2(60, 0));
    EXPECT_FALSE(Get("Mark").IsActiveSelf());
}

TEST_F(PointerTest, AFingerBesideThePictureTouchesNothing) {
    // An inset of -600 makes Shade reach 600 past the screen on each side. The first two points
    // are therefore over Shade but off the screen, and only the tap in the middle may click.
    PlaceCanvas(R"("Shade": {"rect": ["fill", -600], "image": "#000000", "Button": {}})");
    Get<Button>("Shade").Clicked.Add([&] { Note("click"); });
    for (const Vec2& point : {Vec2(-1), Vec2(1200, 960), Middle}) Tap(point);
    EXPECT_THAT(Heard, ElementsAre("click"));
}

TEST_F(PointerTest, ATriggerHearsEachFingerThroughItsChildren) {
    PlaceCanvas(R"("Area": {"EventTrigger": {}, "children": {"Pad": {"image": "#00000000"}}})");
    auto& trigger = Get<EventTrigger>("Area");
    trigger.Dragged.Add([&](const PointerEvent& e) { Note(fmt::format("drag {} by {}", e.PointerId, e.Delta.x)); });
    trigger.PointerUp.Add([&](const PointerEvent& e) { Note(fmt::format("up {}", e.PointerId)); });
    // Finger 3 moves by 5, too little to start a drag, and finger 7 by 50, which is told in full.
    // Releasing 7 at 80 adds a last drag of 80 - 50 = 30 before its up. Finger 3 is told first
    // although 7 is released first.
    Input::Press(3, Middle);
    Input::Press(7, Middle);
    Input::Move(3, Middle + Vec2(5, 0));
    Input::Move(7, Middle + Vec2(50, 0));
    RunFrames(2);
    Input::Release(7, Middle + Vec2(80, 0));
    Input::Release(3, Middle);
    RunFrames(2);
    EXPECT_THAT(Heard, ElementsAre("drag 7 by 50", "up 3", "drag 7 by 30", "up 7"));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(PointerTest, ADragCancelsTheClickAndGoesToTheScrollerOfItsAxis) {
    PlaceCanvas(R"("Pager": {"base": "ui/kit/pager", "children": {"Pages": {"children": {
        "List": {"base": "ui/kit/list", "children": {"Items": {"children": {"Row": {"base": "ui/kit/tappable", "rect": [0, 3000]}}}}},
        "Second": {"rect": "fill"}}}}})");
    Get<Button>("Row").Clicked.Add([&] { Note("click"); });
    auto& list = Get<ScrollView>("List");
    // Mostly upright, so the list takes the drag and the pager stays on its page. The position is
    // 1 at the top of the list and falls as it scrolls down.
    Drag(Middle, Middle + Vec2(30, 300));
    const float released = list.NormalizedPosition().y;
    RunFor(0.2);
    EXPECT_LT(list.NormalizedPosition().y, released) << "it glides on";
    EXPECT_EQ(Get<Pager>("Pager").CurrentPage(), 0);

    // The finger stays down, which holds the list pulled past its top; only the release lets it
    // spring back.
    Drag({540, 1800}, {540, 100}, 10, false);
    EXPECT_GT(list.NormalizedPosition().y, 1);
    Input::Release(0, {540, 100});
    RunFor(2);
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1) << "it springs back";

    // Mostly sideways, so this one goes to the pager although it starts on the list. None of the
    // three drags may click Row.
    Drag(Middle, Middle + Vec2(-200, 30));
    RunFor(1);
    EXPECT_EQ(Area("Second"), (Rect{0, 0, 1080, 1920}));
    EXPECT_THAT(Heard, ElementsAre());
}

TEST_F(PointerTest, APagerSnapsFollowsItsTabsAndReportsEachMoveOnce) {
    PlaceCanvas(R"(
        "Pager": {"base": "ui/kit/pager", "Pager": {"startingPage": 1, "pageStep": 1.5, "tabs": ["@T0", "@T1", "@T2"]},
                  "children": {"Pages": {"children": {"P0": {"rect": "fill"}, "P1": {"rect": "fill"}, "P2": {"rect": [200, 200]}}}}},
        "Tabs": {"rect": ["bottom", 0, 120], "HorizontalLayout": {}, "ToggleGroup": {}, "children": {
            "T0": {"base": "ui/kit/choice"}, "T1": {"base": "ui/kit/choice"}, "T2": {"base": "ui/kit/choice"}}})");
    auto& pager = Get<Pager>("Pager");
    pager.SelectionChangeStarted.Add([&] { Note("start"); });
    pager.PageChanged.Add([&](int page) { Note(fmt::format("page {}", page)); });
    pager.SelectionChangeEnded.Add([&](int page) { Note(fmt::format("end {}", page)); });
    // With a step of 1.5 pages lie 1.5 * 1080 = 1620 apart, and page 1 is the one in view at the
    // start.
    EXPECT_EQ(Area("P0").x, -1620);

    // Spread over 120 frames the finger is slow, and 200 is a small part of the 1620 step. The
    // pager returns to page 1, so start and end are told but no page change.
    Drag(Middle, Middle + Vec2(200, 0), 120);
    RunFor(1);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("start", "end 1")) << "a short, slow drag falls back";

    // The second tap asks for the page already chosen and must add no events.
    Tap("T2");
    Tap("T2");
    RunFor(1);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("start", "page 2", "end 2"));
    EXPECT_EQ(Area("P2").Center(), Middle);

    pager.SetAnimated(false);
    // The page is held to the range, so -5 becomes 0. Without animation all three events come
    // within the call, before any frame runs.
    pager.ChangePage(-5);
    EXPECT_THAT(Heard, ElementsAre("start", "page 0", "end 0"));
    EXPECT_TRUE(Get<Toggle>("T0").IsOn() && !Get<Toggle>("T1").IsOn() && !Get<Toggle>("T2").IsOn());
}

TEST_F(PointerTest, AFlickTurnsThePageEvenWhenFramesAreSlow) {
    PlaceCanvas(R"("Pager": {"base": "ui/kit/pager", "Pager": {"pageStep": 1.5}, "children": {"Pages": {"children": {
        "P0": {"rect": "fill"}, "P1": {"rect": "fill"}, "P2": {"rect": "fill"}}}}})");
    auto& pager = Get<Pager>("Pager");
    SetFps(5);
    // Less than a third of a page each time, which only the speed can turn. No frame sees the first flick under way.
    for (const auto& [frames, page] : {std::pair{0, 1}, {2, 2}, {1, 1}}) {
        // The finger goes left for a higher page and right for a lower one. Its 500 are about 0.31
        // of the 1620 step.
        const float way = page > pager.CurrentPage() ? -1 : 1;
        Drag(Middle, Middle + Vec2(way * 500, 0), frames);
        RunFor(1);
        EXPECT_EQ(pager.CurrentPage(), page) << frames << " frames";
    }
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsLimits) {
    PlaceCanvas(
        R"("Slider": {"base": "ui/kit/slider", "rect": [1052, 52], "Slider": {"max": 10, "wholeNumbers": true}})");
    auto& slider = Get<Slider>("Slider");
    // The knob travels 1000, the width of 1052 less 52, so a value is 100 wide. The finger ends at
    // 760, which is 7.2 and rounds to 7, and the knob sits at 740 rather than under the finger.
    // Leaving the slider upwards does not end the drag.
    Drag(Middle, Middle + Vec2(220, 300));
    EXPECT_EQ(slider.Value(), 7);
    EXPECT_EQ(Area("Knob").Center().x, 740);
    // The value of 7 is pulled down to the new limit, where the fill covers the whole track.
    slider.SetMaxValue(4);
    EXPECT_EQ(slider.Value(), 4);
    EXPECT_EQ(Area("Fill"), Area("Track"));
}

TEST_F(PointerTest, CanvasesOfACameraAreTouchedThroughIt) {
    Node& scene = Place(R"({"children": {
        "Eye": {"Camera": {"main": true}, "position": [3, 8, -6], "rotation": [40, 20, 0], "children": {
            "Sign": {"Canvas": {"mode": "World", "sortingOrder": 1}, "CanvasRaycaster": {}, "image": "#FFFFFF",
                     "rect": [100, 100], "position": [0, 0, 5], "scale": 0.01}}},
        "Screen": {"base": "ui/kit/canvas", "Canvas": {"mode": "Camera", "camera": "@Eye"}, "children": {
            "Corner": {"rect": ["top-left", 600, 1000], "image": "#FFFFFF"}}}}})");
    RunFrames();
    // Corner spans 0 to 600 by 920 to 1920 and so lies under this point too; Sign wins through its
    // order of 1. The next two points are 5 pixels either side of Corner's right edge.
    EXPECT_EQ(Pointers::HitTest(Middle), scene.FindDescendant("Sign"));
    EXPECT_EQ(Pointers::HitTest({595, 1915}), scene.FindDescendant("Corner"));
    EXPECT_EQ(Pointers::HitTest({605, 1915}), nullptr);
}
