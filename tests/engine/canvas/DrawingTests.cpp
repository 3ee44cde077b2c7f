/*
 * Places small scenes described in text, renders them and compares single pixels with the exact
 * colours expected there. The fixture owns the display for the length of a test, and each test
 * takes one Bitmap with Graphics::Capture and reads it with At. The expected places assume a
 * picture of 1080 by 1920 whose y counts from the bottom.
 */
#include "engine/host/OffscreenDisplay.h"
#include "engine/render/Graphics.h"
#include "tests/support/CanvasTest.h"

using namespace engine;

class CanvasDrawingTest : public CanvasTest {
protected:
    static constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

    void SetUp() override {
        CanvasTest::SetUp();
        Graphics::DrawsEveryFrame = false;
    }

    OffscreenDisplay _display;
};

TEST_F(CanvasDrawingTest, NestedClipsCutAndSortingOverridesTheOrderOfNodes) {
    // Raised comes first yet ends on top, through its order of 1. Outer spans 0 to 400 and Inner
    // 200 to 600 by 0 to 300, so the far larger Turned shows only in 200 to 400 by 0 to 300. The
    // pixels checked lie just inside and just outside that area.
    PlaceCanvas(R"(
        "Raised": {"rect": ["bottom-left", 100, 100], "image": "#00FF00", "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
        "Back": {"image": "#0000FF"},
        "Outer": {"rect": ["bottom-left", 400, 400], "RectClip": {}, "children": {
            "Inner": {"rect": ["bottom-left", 200, 0, 400, 300], "RectClip": {}, "children": {
                "Turned": {"rect": [3000, 3000], "rotation": [0, 0, 30], "image": "#FF0000"}}}}},
        "Faded": {"CanvasGroup": {"alpha": 0.5}, "children": {"Half": {"rect": ["top-left", 100, 100], "image": "#FF0000"}}})");
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(picture.At(50, 50), Green);
    EXPECT_EQ(picture.At(200, 0), Red);
    EXPECT_EQ(picture.At(399, 299), Red);
    EXPECT_EQ(picture.At(199, 150), Blue);
    EXPECT_EQ(picture.At(400, 150), Blue);
    EXPECT_EQ(picture.At(300, 300), Blue);
    // Red at half strength over blue leaves about half of 255.
    EXPECT_NEAR(picture.At(50, 1900).r, 128, 2);
}

TEST_F(CanvasDrawingTest, FilledImagesShowTheirShareAndHugeLettersStayCrisp) {
    PlaceCanvas(R"("Back": {"image": "#0000FF"},
        "Bar": {"rect": ["top-left", 400, 100], "image": "#FF0000", "Image": {"fill": "Horizontal", "fillAmount": 0.25}},
        "Clock": {"rect": ["bottom-left", 200, 200], "image": "#FF0000", "Image": {"fill": "Radial", "fillAmount": 0.3}},
        "Letter": {"text": ["I", 900, "#FF0000"], "Label": {"outline": 0.1, "outlineColor": "#00FF00"}})");
    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(picture.At(99, 1900), Red);
    EXPECT_EQ(picture.At(100, 1900), Blue);
    // A share of 0.3 is 108 degrees, clockwise from the top around (100, 100). This pixel is at
    // about 96 degrees, the next at about 119.
    EXPECT_EQ(picture.At(190, 90), Red);
    EXPECT_EQ(picture.At(190, 50), Blue);
    EXPECT_EQ(picture.At(90, 190), Blue);

    int outline = 0, blurred = 0;
    for (int x = 540; x < 1080; ++x) {
        const Color32 pixel = picture.At(x, 960);
        outline += pixel == Green;
        blurred += pixel != Red && pixel != Green && pixel != Blue;
    }
    EXPECT_EQ(picture.At(540, 960), Red);
    // An outline of 0.1 at size 900 is 90 pixels wide.
    EXPECT_NEAR(outline, 90, 4);
    // The row crosses two edges, red to green and green to blue, so a few mixed pixels are
    // allowed.
    EXPECT_LE(blurred, 4);
}

TEST_F(CanvasDrawingTest, CanvasesInTheWorldSortByOrderBeforeDistance) {
    Place(R"({"children": {"Eye": {"Camera": {"backgroundColor": "#0000FF"}},
        "Far": {"Canvas": {"mode": "World", "sortingOrder": 1}, "image": "#00FF00", "rect": [1, 1], "position": [0, 0, 9]},
        "Near": {"Canvas": {"mode": "World"}, "image": "#FF0000", "rect": [1, 1], "position": [0, 0, 3]}}})");
    RunFrames();
    const Bitmap picture = Graphics::Capture();
    // At three times the distance Far looks a third as wide as Near, so Near still shows beside it
    // at 740.
    EXPECT_EQ(picture.At(540, 960), Green);
    EXPECT_EQ(picture.At(740, 960), Red);
}
