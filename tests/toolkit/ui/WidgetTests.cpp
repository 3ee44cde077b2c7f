/*
 * Tests small canvas components, each set up from a line of scene data and observed through what a
 * user would see: scroll position, size, text, active nodes or pixels. Input goes through
 * simulated drags and taps, and frames are run where a component needs time to react. Several
 * tests repeat an action after a change, such as reactivation, locking or a new material, to see
 * whether the component still holds its rule.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Input.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "tests/support/CanvasTest.h"
#include "toolkit/ui/NumberTransition.h"
#include "toolkit/ui/UIClampScrolling.h"
#include "toolkit/ui/UIToggle.h"

using namespace engine;
using namespace toolkit;

using WidgetTest = CanvasTest;

TEST_F(WidgetTest, AListIsClampedAtTheChosenEdgeAndResetWhenShownAgain) {
    PlaceCanvas(R"("Lost": {"UIClampScrolling": {}},
        "List": {"base": "ui/kit/list", "UIClampScrolling": {"_clamp": ["Top", "Left"]}, "ResetScrollRectOnEnable": {},
                 "children": {"Items": {"children": {"Row": {"rect": [0, 2400]}}}}})");
    // Without a ScrollView beside it the component switches itself off.
    EXPECT_FALSE(Get<UIClampScrolling>("Lost").IsEnabled());
    auto& list = Get<ScrollView>("List");
    // The finger stays down, since a list pulled past its edge springs back on release and would
    // then look clamped. 1 is the top.
    Drag({500, 1500}, {500, 500}, 10, false);
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    Input::Release(0, {500, 500});
    RunFrames();
    Drag({500, 500}, {500, 1500});
    // The bottom is not among the clamped edges, so here the list can be pulled beyond 0.
    EXPECT_LT(list.NormalizedPosition().y, 0);

    Get("List").SetActive(false);
    Get("List").SetActive(true);
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(WidgetTest, ALayoutIsFrozenAfterActivationUntilTheNextOne) {
    PlaceCanvas(R"("Line": {"rect": [1, 1], "HorizontalLayout": {}, "SizeFitter": {"width": true},
        "UILayoutUpdater": {"_updateOnceWhenActivated": true}, "children": {"Part": {"rect": [100, 10]}}},
        "Wide": {"rect": [10, 10], "ExpandFullscreen": {}})");
    // Lets the one update that follows activation pass, so that the change below meets a frozen
    // layout.
    RunFrames();
    // Axis 0 is the width. Line keeps its fitted 100 until it is switched off and on, and only
    // then takes the 300.
    Get<RectTransform>("Part").SetSize(0, 300);
    RunFrames(3);
    EXPECT_EQ(Area("Line").width, 100);
    Get("Line").SetActive(false);
    Get("Line").SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Area("Line").width, 300);
    EXPECT_EQ(Area("Wide"), (Rect{0, 0, 1080, 1920}));
}

TEST_F(WidgetTest, AToggleShowsItsObjectsMakesTheRightCallsAndCanBeLocked) {
    // Dark writes to Count when it is disabled, which proves that the toggle really switched it
    // off. The null among the objects to switch on must be passed over.
    PlaceCanvas(R"("Last": {"text": ""}, "Lit": {}, "Dark": {"UIEventTrigger": {
            "_onDisable": {"target": "@Count", "call": "Label.SetText", "with": "dark off"}}}, "Count": {"text": ""},
        "Switch": {"base": "ui/kit/toggle", "Canvas": {"overrideSorting": true, "sortingOrder": 4}, "children": {"Veil": {"Canvas": {}}},
            "UIToggle": {"_onObjects": ["@Lit", null], "_offObjects": ["@Dark"], "_fadeDisabledCanvas": "./Veil",
                "_useEvents": true, "_useOnEnableEvents": true,
                "_onToggleOn": {"target": "@Last", "call": "Label.SetText", "with": "on"},
                "_onToggleOff": {"target": "@Last", "call": "Label.SetText", "with": "off"},
                "_onEnableToggleOff": {"target": "@Last", "call": "Label.SetText", "with": "starts off"}}})");
    // Enabling makes its own call, so the text is "starts off" and not the "off" of a switch by
    // hand.
    EXPECT_EQ(Get<Label>("Last").Text(), "starts off");
    EXPECT_FALSE(Get("Lit").IsActiveSelf() || Get("Veil").IsActiveSelf());
    Tap("Switch");
    EXPECT_TRUE(Get("Lit").IsActiveSelf());
    EXPECT_EQ(Get<Label>("Count").Text(), "dark off");

    Get<UIToggle>("Switch").SetIsInteractable(false);
    Tap("Switch");
    // A tap that got through would have turned the toggle off and written "off".
    EXPECT_EQ(Get<Label>("Last").Text(), "on");
    EXPECT_TRUE(Get("Veil").IsActiveSelf());
    // The veil is placed one above the toggle's own canvas: 4 + 1.
    EXPECT_EQ(Get<Canvas>("Veil").SortingOrder(), 5);
}

TEST_F(WidgetTest, ANumberCountsFromWhatIsShownAndEndsExactly) {
    PlaceCanvas(R"("Sum": {"text": "1,000", "NumberTransition": {"Speed": [[0, 0], [1, 1]]}},
                   "Word": {"text": "12 apples", "NumberTransition": {"Speed": [[0, 0], [1, 1]]}})");
    Get<NumberTransition>("Word").Change(5);
    // Text that is not a number counts as 0, even when it begins with digits.
    EXPECT_EQ(Get<Label>("Word").Text(), "0");

    Get<NumberTransition>("Sum").Change(2000);
    // The curve is a straight line, and 30 frames reach its middle: 1000 + (2000 - 1000) / 2 =
    // 1500.
    RunFrames(30);
    Get<NumberTransition>("Sum").Change(-1234567);
    // The new count starts from the number on display, neither from the old start nor from the old
    // target, so the text does not jump.
    EXPECT_EQ(Get<Label>("Sum").Text(), "1,500");
    // Runs slightly past the curve's end, where the text must be the target itself and not a
    // rounded step towards it.
    RunFor(1.1);
    EXPECT_EQ(Get<Label>("Sum").Text(), "-1,234,567");
}

TEST_F(WidgetTest, AModelShowsOnlyInsideTheShapeOfItsMaskEvenAfterItsMaterialIsSwapped) {
    const OffscreenDisplay display;
    Graphics::DrawsEveryFrame = false;
    Node& scene = Place(R"({"children": {"Eye": {"Camera": {"backgroundColor": "#000000"}},
        "Screen": {"base": "ui/kit/canvas", "Canvas": {"mode": "Camera", "camera": "@Eye"}, "children": {
            "Window": {"rect": [200, 200], "image": "ui/kit/art/disc",
                "UIMask3D": {"_maskShader": "shaders/mask", "_maskedShader": "shaders/masked", "_stencilId": 3},
                "children": {"Model": {"scale": 900, "SpriteRenderer": {"sprite": "ui/kit/art/disc", "material": "materials/toon"}}}}}}}})");
    for (int round = 0; round < 2; ++round) {
        RunFrames();
        const Bitmap picture = Graphics::Capture();
        // The second round repeats the checks with the material swapped at the end of the first,
        // so the masking has to be applied to the new one too.
        EXPECT_NE(picture.At(540, 960), Color32(Color::Black));
        EXPECT_EQ(picture.At(700, 960), Color32(Color::Black));
        // Inside the square but outside the round sprite.
        EXPECT_EQ(picture.At(620, 1040), Color32(Color::Black));
        scene.GetComponentInChildren<Renderer>()->SetSharedMaterial(&Content::Load<Material>("materials/prop"));
    }
}
