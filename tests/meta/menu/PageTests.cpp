// What the scripts in tests/play cannot see or cannot bring about on the shop, equipment, talent and quest pages.
#include "engine/canvas/controls/Button.h"
#include "engine/host/Screen.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/equipment/MetaEquipmentScreen.h"
#include "meta/menu/equipment/UIDragRotate.h"
#include "meta/menu/frame/UITodoMarker.h"
#include "meta/menu/quests/MetaQuestsScreen.h"
#include "meta/menu/shop/UIChest.h"
#include "meta/menu/thumbnails/UIGear.h"
#include "tests/meta/menu/MenuTest.h"
#include "tests/support/CanvasTest.h"

using namespace engine;
using namespace meta;
using testing::ElementsAreArray;

namespace {

// Starts each test with the default account in an open menu, so the pages have to follow changes
// made to a live account.
class PageTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StoreAccount();
        OpenMenu();
    }

    static int Give(const std::string& kind, Rarity rarity, int level = 1) {
        const auto gear = Account().AddGear({Content::Load<GearData>("catalogue/gear/" + kind), Gear::NoId, rarity});
        gear->SetLevel(level);
        // The save is what makes the pages take notice of the new gear.
        Account().Save();
        return gear->Id();
    }
};

TEST_F(PageTest, TheInventoryKeepsItsOrderOverSaves) {
    const int betterCarbine = Give("seed-carbine", Rarity::Common, 2), carbine = Give("seed-carbine", Rarity::Common);
    const int rareHorn = Give("rhino-horn", Rarity::Rare), commonHorn = Give("rhino-horn", Rarity::Common, 9);
    const int revolver = Give("acorn-revolver", Rarity::Common);

    using Order = MetaEquipmentScreen::SortType;
    // The gear was added in the order better carbine, carbine, rare horn, common horn, revolver,
    // and Date is the exact reverse. Under Rarity, type comes before level: the common horn is
    // last in spite of its level 9.
    const std::map<Order, std::vector<int>> orders{
        {Order::Rarity, {rareHorn, betterCarbine, revolver, carbine, commonHorn}},
        {Order::Type, {betterCarbine, revolver, carbine, rareHorn, commonHorn}},
        {Order::Date, {revolver, commonHorn, rareHorn, carbine, betterCarbine}},
    };
    for (const auto& [order, expected] : orders) {
        Menu().GetScreen<MetaEquipmentScreen>()->SortEquipment(order);
        // The chosen order has to survive the refresh that follows a save.
        Account().Save();
        std::vector<int> shown;
        for (const UIGear* gear : Find("Gears").GetComponentsInChildren<UIGear>()) shown.push_back(gear->Item()->Id());
        EXPECT_THAT(shown, ElementsAreArray(expected)) << EnumName(order);
    }
}

TEST_F(PageTest, TheMergeDotNeedsThreeAlikeBelowLegendary) {
    const UITodoMarker& dot = *Find("OpenMerge").GetComponentInChildren<UITodoMarker>();
    for (int i = 0; i < 3; ++i) Give("seed-carbine", Rarity::Legendary);
    Give("seed-carbine", Rarity::Rare);
    // Makes two common carbines together with the worn one. Neither the three legendary ones nor
    // the single rare one may light the dot.
    Give("seed-carbine", Rarity::Common);
    EXPECT_FALSE(dot.IsActive());
    Give("seed-carbine", Rarity::Common);
    EXPECT_TRUE(dot.IsActive()) << "the worn one counts";
}

TEST_F(PageTest, ARunsGoldAndAMidnightDuringItShowOnReturn) {
    const Button& openForGold = *Find("Chest 2").GetComponentInChildren<Button>();
    const MetaQuestsScreen& quests = *Menu().GetScreen<MetaQuestsScreen>();
    Account().DebugCompleteAllDailyQuests();
    Account().DailyQuests().front()->Claim();
    Account().SetGold(0);
    Account().Save();
    EXPECT_FALSE(openForGold.IsInteractable());
    EXPECT_EQ(quests.DailyQuestProgress(), 1);

    // With the content hidden, as during a run, midnight brings new quests, and gold and a quest
    // change without a save. The pages have to catch up when they are shown again.
    Menu().SetMetaContentActive(false);
    Time::SetCalendar(Account().DailyResetTime());
    RunFrames();
    Account().SetGold(100'000);
    Account().DailyQuests().back()->SetDebugStatus(QuestStatus::Complete);
    Menu().SetMetaContentActive(true);
    RunFrames(2);

    EXPECT_TRUE(openForGold.IsInteractable());
    // Yesterday's claimed quest no longer counts, and the one claimable quest is the one completed
    // while the content was hidden.
    EXPECT_EQ(quests.DailyQuestProgress(), 0);
    EXPECT_EQ(quests.DailyQuestClaimableCount(), 1);
}

TEST_F(PageTest, ARefusedTalentUpgradeDrawsNothing) {
    Button& upgrade = *Find("TalentsPage").Find("Board/Upgrade")->GetComponent<Button>();
    const int learnt = Account().GetTalentUpgradeCount();
    // Raises the level far enough for one more upgrade, so that gold alone decides.
    Account().SetLevel(learnt + 1);
    Account().SetGold(100'000);
    Account().Save();
    ASSERT_TRUE(upgrade.IsInteractable());
    // The page has not heard of this yet.
    Account().SetGold(0);
    // The button is still usable, so the click goes through and the account has to refuse it.
    upgrade.Click();
    RunFor(4);
    EXPECT_EQ(Account().GetTalentUpgradeCount(), learnt);
    EXPECT_FALSE(IsOpen("UpgradePopup"));
}

TEST(UIChestTest, ADescriptionColoursEachRarityOnce) {
    // The "common" inside Uncommon gets no tag of its own, and the lower-case "rare" stays plain.
    EXPECT_EQ(UIChest::FormatDescription("Uncommon, Rare or rare Materials"),
              "<b><color=#5ADD6AFF>Uncommon</color></b>, <b><color=#34B0EEFF>Rare</color></b> or rare "
              "<b><color=#E1EDFCFF>Materials</color></b>");
}

TEST_F(CanvasTest, ADragTurnsThePreviewAndAFlickDiesAway) {
    PlaceCanvas(R"("Preview": {"image": "#FFFFFF", "UIDragRotate": {}})");
    Node& model = Node::Create("Model");
    Get<UIDragRotate>("Preview").SetTarget(&model);
    // DeltaAngle keeps the difference right when the yaw wraps round.
    const auto turnOver = [&](double seconds) {
        const float before = YawOf(model.Forward());
        RunFor(seconds);
        return DeltaAngle(before, YawOf(model.Forward()));
    };

    // Half an inch to the left turns the model by about 50 degrees.
    Drag({800, 900}, {800 - Screen::Dpi() / 2, 900}, 20);
    EXPECT_NEAR(YawOf(model.Forward()), 50, 8);
    const float early = turnOver(0.1);
    EXPECT_GT(early, 5);
    RunFor(1);
    EXPECT_LT(turnOver(0.1), early / 2);
    // The turn has to end at exactly zero and not merely dwindle.
    RunFor(10);
    EXPECT_EQ(turnOver(0.1), 0);
}

}  // namespace
