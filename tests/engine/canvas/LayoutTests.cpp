/*
 * Checks the rectangles, line breaks and letter styles that layout arrives at, mostly by placing a
 * canvas from text and comparing the Area of a named node with fixed numbers. Area is in pixels
 * from the bottom left of the screen, while the text gives sizes in canvas units; the two agree on
 * the starting screen of 1080 by 1920 and part when the screen changes. Where a test later moves
 * nodes or resizes the screen, it runs frames before it reads areas again.
 */
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/host/Screen.h"
#include "tests/support/CanvasTest.h"

using namespace engine;

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, EveryFormOfARectLandsWhereItSays) {
    // The numbers after "fill" are insets from left, top, right and bottom: 1080 - 10 - 30 = 1040
    // wide and 1920 - 20 - 40 = 1860 tall. A width of -80 is taken off the parent's, 1080 - 80 =
    // 1000. The anchor [0.25, 1] puts the centre of its box at (270, 1920), so the box starts at
    // (170, 1870) and half of it is above the canvas.
    const std::pair<const char*, Rect> cases[] = {
        {R"("fill")", {0, 0, 1080, 1920}},
        {R"(["fill", 10, 20, 30, 40])", {10, 40, 1040, 1860}},
        {"[200, 100]", {440, 910, 200, 100}},
        {R"(["top-right", -10, -20, 200, 100])", {870, 1800, 200, 100}},
        {R"(["bottom", 0, 40, -80, 120])", {40, 40, 1000, 120}},
        {"[[0.25, 1], 0, 0, 200, 100]", {170, 1870, 200, 100}},
    };
    for (const auto& [rect, area] : cases) {
        // The base has a rectangle of its own, which the abbreviation must override.
        PlaceCanvas(fmt::format(R"("Box": {{"base": "ui/kit/tooltip", "SizeFitter": null, "rect": {}}})", rect));
        EXPECT_EQ(Area("Box"), area) << rect;
    }
}

TEST_F(LayoutTest, TheCanvasKeepsItsWidthOnEveryScreen) {
    Node& canvas = PlaceCanvas(R"("Corner": {"rect": ["top-right", 200, 100]})");
    Screen::SetDevice(540, 1260);
    Screen::SetResolution(540, 1260);
    RunFrames();
    // The canvas stays 1080 units wide, so on 540 pixels a unit is half a pixel and the height
    // becomes 1260 * 2 = 2520. The 200 by 100 units of Corner then cover 100 by 50 pixels.
    EXPECT_EQ(canvas.GetComponent<RectTransform>()->Size(), Vec2(1080, 2520));
    EXPECT_EQ(Area("Corner"), (Rect{440, 1210, 100, 50}));
}

TEST_F(LayoutTest, MovingOrReparentingANodeKeepsItsRectangleInStep) {
    PlaceCanvas(R"("A": {"rect": ["bottom-left", 400, 400], "children": {"Box": {"rect": ["top", 100, 100]}}},
                   "B": {"rect": ["top-right", 200, 200]})");
    Node& box = Get("Box");
    // The position is that of the pivot, the middle of the box's top edge. Its anchor in A is at
    // (200, 400), which makes the anchored position (-50, -100) and the area start at (100, 200).
    box.SetPosition({150, 300, 0});
    EXPECT_EQ(Get<RectTransform>("Box").AnchoredPosition(), Vec2(-50, -100));

    box.Instantiate({.Parent = &Get("B"), .Position = box.Position()}).SetName("Copy");
    // With true the box keeps its place in the world under the new parent, so it must land exactly
    // where the copy does.
    box.SetParent(&Get("B"), true);
    RunFrames();
    EXPECT_EQ(Area("Copy"), (Rect{100, 200, 100, 100}));
    EXPECT_EQ(Area("Box"), (Rect{100, 200, 100, 100}));

    Get<RectTransform>("Box").SetAnchoredPosition({});
    // With false it keeps its offset from the anchor instead. That offset is now zero, so the box
    // hangs from the middle of A's top edge.
    box.SetParent(&Get("A"), false);
    RunFrames();
    EXPECT_EQ(Area("Box"), (Rect{150, 300, 100, 100}));
}

TEST_F(LayoutTest, LinesShareTheirSpareRoomAndGridsWrap) {
    PlaceCanvas(R"(
        "Row": {"rect": ["bottom-left", 1000, 100], "HorizontalLayout": {"padding": 10, "spacing": 40}, "children": {
            "Fixed": {"rect": [300, 40]}, "Off": {"rect": [300, 40], "active": false},
            "One": {"rect": "fill"}, "Two": {"rect": "fill", "LayoutElement": {"weight": 2}}}},
        "Column": {"rect": ["top-left", 250, 1], "VerticalLayout": {"spacing": 10, "countScale": true},
            "SizeFitter": {"height": true}, "children": {
            "Half": {"rect": [0, 100], "scale": [1, 0.5, 1]},
            "Grid": {"GridLayout": {"cell": 100, "spacing": 10, "align": "TopLeft"}, "SizeFitter": {"height": true},
                     "rect": "fill", "children": {"G1": {"rect": "fill"}, "G2": {"rect": "fill"}, "G3": {"rect": "fill"}}}}})");
    // Padding takes 20, two gaps take 80 and Fixed takes 300 of the 1000, which leaves 600 to
    // share by weight: 200 for One and 400 for Two. Off is inactive and takes neither room nor a
    // gap.
    EXPECT_EQ(Area("Fixed"), (Rect{10, 30, 300, 40}));
    EXPECT_EQ(Area("One"), (Rect{350, 10, 200, 80}));
    EXPECT_EQ(Area("Two"), (Rect{590, 10, 400, 80}));
    // Half counts as 50 tall because of its scale. Two cells and a gap need 210 of the 250 width
    // and three would need 320, so the grid has two rows, 210 tall. With the gap that makes 50 +
    // 10 + 210 = 270.
    EXPECT_EQ(Area("Column"), (Rect{0, 1650, 250, 270}));
    EXPECT_EQ(Area("Half"), (Rect{0, 1870, 250, 50}));
    EXPECT_EQ(Area("G2"), (Rect{110, 1760, 100, 100}));
    EXPECT_EQ(Area("G3"), (Rect{0, 1650, 100, 100}));
}

TEST_F(LayoutTest, TextWrapsThenShrinksAndStaysInItsRectangle) {
    PlaceCanvas(R"("Text": {"rect": [400, 110], "text": ""},
                   "Fitted": {"rect": [400, 1], "text": "one two three four five six seven", "SizeFitter": {"height": true}})");
    EXPECT_NEAR(Area("Fitted").height, 96, 1);

    struct Case {
        const char* text;
        int lines;
        bool shrinks;
    };
    auto& label = Get<Label>("Text");
    // Text wraps at spaces first and shrinks only when the wrapped lines do not fit the 400 by 110
    // rectangle. A single long word shrinks on its one line, and one twice as long is also broken
    // inside the word.
    for (const Case& c :
         {Case{"short", 1, false}, Case{"a\nb", 2, false}, Case{"one two three four five six", 2, false},
          Case{"one two three four five six seven eight nine ten", 2, true},
          Case{"Antidisestablishmentarianism", 1, true},
          Case{"AntidisestablishmentarianismAntidisestablishmentarianism", 2, true}}) {
        label.SetText(c.text);
        EXPECT_EQ(label.Layout().LineCount, c.lines) << c.text;
        EXPECT_EQ(label.Layout().Scale < 1, c.shrinks) << c.text;
        EXPECT_LE(label.Layout().Size.x, 401) << c.text;
    }
}

TEST_F(LayoutTest, TagsStyleTheTextAndMalformedOnesDoNoHarm) {
    PlaceCanvas(R"("Text": {"text": "a<size=50%><color=#FF0000>b</color><b>c</size><sprite name=\"Gold\">"})");
    auto& label = Get<Label>("Text");
    const auto& letters = label.Layout().Letters;
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters[1].Letter.Size, 20);
    EXPECT_EQ(letters[1].Letter.Tint, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(letters[2].Letter.IsBold && !letters[2].Letter.Tint);
    // The size tag is closed while the bold tag inside it is still open; the sprite is back at the
    // full size of 40 all the same.
    EXPECT_TRUE(letters[3].Letter.Picture && letters[3].Letter.Size == 40);

    label.SetText("<mspace=0.7em>1.0");
    // Each of the three characters, the point included, takes 0.7 * 40 = 28, so the line is 84
    // wide.
    EXPECT_FLOAT_EQ(label.PreferredSize(0), 3 * 0.7f * 40);

    // A tag with a bad value stays as text, an unmatched closing tag vanishes, and a sprite
    // without a picture leaves nothing. The last case ends in the middle of a UTF-8 character,
    // whose bytes must come through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"new <uppercase>skill", "new SKILL"},
        {"</b></color></size>x", "x"},
        {"1 < 2 <b>and</b> 3 > 2 <", "1 < 2 and 3 > 2 <"},
        {"<size=nan><size=-99><color=mauve><size=>", "<size=nan><size=-99><color=mauve><size=>"},
        {"5<sprite name=\"Gem\"><sprite name=\"Nothing\">", "5[Gem]"},
        {"<b><b><b><b><b><b><b><b><b><b>é\xE2\x82", "é\xE2\x82"},
    };
    for (const auto& [text, plain] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.PlainText(), plain);
        EXPECT_TRUE(std::isfinite(label.Layout().Size.x));
    }
}
