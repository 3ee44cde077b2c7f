/*
 * Tests list refreshing and touch blockers on one canvas that is set up anew for each test. A
 * refresh copies a template row, hands the matching parts of each copy to a callback and removes
 * the earlier rows; Rows runs a frame and then reads what is left. The blocker test counts clicks
 * on the blocker and on a button drawn very high, to see which of them got the tap.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "tests/support/CanvasTest.h"
#include "toolkit/ui/UIUtils.h"

using namespace engine;
using namespace toolkit;
using testing::ElementsAre;

class UIUtilsTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        PlaceCanvas(
            R"("List": {"children": {"Header": {}, "Row": {"image": "#FFFFFF", "children": {"Name": {"text": "?"}}}}},
                       "High": {"base": "ui/kit/tappable", "Canvas": {"overrideSorting": true, "sortingOrder": 29999}})");
    }

    /// The active children of the list at the end of the frame.
    std::vector<std::string> Rows() {
        RunFrames();
        std::vector<std::string> rows;
        for (const Node* row : Get("List").Children()) {
            const auto* label = row->GetComponentInChildren<Label>();
            // Skips the template row, which is inactive after a refresh.
            if (row->IsActiveSelf()) rows.push_back(row->Name() + (label ? label->Text() : ""));
        }
        return rows;
    }
};

TEST_F(UIUtilsTest, EachRefreshReplacesTheRowsAndFillsThemThroughTheirOwnParts) {
    Node& row = Get("Row");
    Label& name = Get<Label>("Name");
    Image& back = Get<Image>("Row");
    const std::vector<std::string> items{"a", "b"};

    // Name belongs to the template, but the callback gets the matching label of each copy. The
    // last argument keeps the other children, here Header; the later refreshes go without it and
    // Header disappears.
    UIUtils::RefreshList(row, 3, name, [](Label& label, int index) { label.SetText(fmt::format(":{}", index)); }, true);
    EXPECT_THAT(Rows(), ElementsAre("Header", "Row 1:0", "Row 2:1", "Row 3:2"));

    // Twice in one frame, with different parts.
    UIUtils::RefreshList(row, items, back);
    UIUtils::RefreshList(row, items, name, back, row,
                         [&](Label& label, Image& image, Node& copy, const std::string& item, int) {
                             // Passing the row itself as a part yields the copy. Copies are filled
                             // while still inactive, so they wake with their content in place.
                             EXPECT_TRUE(&image.GetNode() == &copy && &copy != &row && !copy.IsActiveSelf());
                             label.SetText(item);
                         });
    EXPECT_THAT(Rows(), ElementsAre("Row 1a", "Row 2b"));

    // No items means no rows, and the template's own label was never written to.
    UIUtils::RefreshList(row, std::vector<int>(), name, back);
    EXPECT_THAT(Rows(), ElementsAre());
    EXPECT_EQ(name.Text(), "?");
}

TEST_F(UIUtilsTest, ABlockerSwallowsTouchesUntilItIsDestroyedOrTapped) {
    int clicks = 0, skips = 0;
    Get<Button>("High").Clicked.Add([&] { ++clicks; });
    Node& blocker = UIUtils::CreateBlocker(Get<Label>("Name"));
    Tap(Vec2(1, 1));
    Tap(Vec2(1079, 1919));
    blocker.DestroyNow();

    Button* button = nullptr;
    // This form also hands out the blocker's button, so the caller can react to the tap.
    UIUtils::CreateBlocker(Get<Label>("Name"), button);
    button->Clicked.Add([&] { ++skips; });
    Tap("High");
    // The first tap on High lands on the blocker, which counts a skip and goes away; the second
    // one reaches High.
    EXPECT_EQ(std::pair(clicks, skips), std::pair(0, 1));
    Tap("High");
    EXPECT_EQ(std::pair(clicks, skips), std::pair(1, 1));
}
