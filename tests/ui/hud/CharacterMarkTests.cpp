/*
 * Covers the marks that hang on characters: health bars, hit numbers and threat signs. Characters,
 * bars and popups are pooled, so much of the testing is about reuse: a mark must return with its
 * character, and a popup must carry nothing over from its last showing. Bars are read through
 * their right anchors, which hold the filled share. The short waits fall between the stages of an
 * animation and depend on its timing.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/ui/GameUI.h"
#include "game/ui/hud/UIHealthBar.h"
#include "game/ui/hud/UIHitPopup.h"
#include "game/ui/hud/UIThreatMeter.h"
#include "tests/support/CreatureTest.h"

using namespace engine;
using namespace game;

namespace {

class CharacterMarkTest : public CreatureTest {
protected:
    template <class T>
    static T& Newest() {
        // Takes the highest instance ID as the latest made. At least one T must exist, since the
        // maximum of an empty range is undefined.
        return *std::ranges::max(Scenes::FindComponents<T>(), {}, &T::GetInstanceID);
    }
    static float RightOf(const Node& node) { return node.GetComponent<RectTransform>()->AnchorMax().x; }
    /// Oldest first.
    static std::vector<UIHitPopup*> ShownPopups() {
        std::vector<UIHitPopup*> popups = Scenes::FindComponents<UIHitPopup>();
        // Popups back in the pool are still in the scene, so they have to be dropped by hand.
        // Sorting order rises with each new popup, which gives the age.
        std::erase_if(popups, [](const UIHitPopup* popup) { return popup->AvailableAtPool(); });
        std::ranges::sort(popups, {}, &UIHitPopup::SortingOrder);
        return popups;
    }
};

TEST_F(CharacterMarkTest, ABarDropsAtOnceItsFadeFollowsAndItHidesWithItsCharacter) {
    GameCharacter& ant = SpawnAnt(R"("MaxHPBase": 400)");
    Node& bar = Newest<UIHealthBar>().GetNode();
    const Canvas& canvas = *bar.GetComponentInChildren<Canvas>();
    EXPECT_EQ(canvas.Transform().Size().x, 76);

    Hurt(ant, 240);
    RunFor(0.15);
    // 400 - 240 leaves 160, and 160 / 400 = 0.4. The fill is there at once, while the fade behind
    // it still stands at 1.
    EXPECT_FLOAT_EQ(RightOf(*bar.FindDescendant("Fill")), 0.4f);
    EXPECT_EQ(RightOf(*bar.FindDescendant("Fade")), 1);
    FX(ant).SetIsSelected(false);
    EXPECT_EQ(canvas.SortingOrder(), 1);
    // Selecting the character raises its bar above its neighbours.
    FX(ant).SetIsSelected(true);
    EXPECT_EQ(canvas.SortingOrder(), 2);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(RightOf(*bar.FindDescendant("Fade")), 0.4f);

    ant.ForceUnspawn();
    EXPECT_FALSE(bar.IsActiveSelf());
    // Spawning from the same original brings back the pooled ant, and the bar it kept must appear
    // again, refilled.
    Spawn(*ant.Original());
    EXPECT_TRUE(bar.IsActiveSelf());
    EXPECT_EQ(RightOf(*bar.FindDescendant("Fill")), 1);
}

TEST_F(CharacterMarkTest, EachStaminaSegmentFillsOverItsOwnShareOfAFractionalMaximum) {
    GameCharacter& ant = SpawnAnt(R"("MaxSPBase": 3.5)");
    const Node& bar = Newest<UIHealthBar>().GetNode();
    ant.SetSP(1.4f);
    // Holds regeneration back, so that stamina is still 1.4 after the half second below.
    ant.SetStaminaRegenDelayTriggerTime();
    RunFor(0.5);
    std::vector<float> rights;
    for (const Node* segment : bar.FindDescendant("Segments")->Children()) {
        if (segment->IsActiveSelf()) rights.push_back(RightOf(*segment));
    }
    // A maximum of 3.5 makes four segments of 0.875 each. 1.4 / 0.875 = 1.6, so the first is full
    // at 0.25 and the second ends at 0.25 + 0.6 * 0.25 = 0.4. The last two are empty and rest on
    // their own left edges, 0.5 and 0.75.
    EXPECT_THAT(rights, testing::Pointwise(testing::FloatEq(), {0.25f, 0.4f, 0.5f, 0.75f}));
    // Four segments have three boundaries between them, and the parent holds one child more than
    // that.
    EXPECT_EQ(bar.FindDescendant("Separators")->ChildCount(), 1 + 3);
}

TEST_F(CharacterMarkTest, ABossBarMovesToTheBossArea) {
    SpawnAnt(R"("Rank": "Boss")");
    EXPECT_EQ(Newest<UIHealthBar>().GetNode().Parent(), GameUI::Instance().BossHUD());
}

TEST_F(CharacterMarkTest, QuickNumbersStackDownwardAndAllComeBack) {
    GameCharacter& ant = SpawnAnt();
    for (int i = 0; i < 7; ++i) UIHitPopup::Display(ant, Forward, {.Value = 12000});
    const std::vector<UIHitPopup*> popups = ShownPopups();
    ASSERT_EQ(popups.size(), 7u);
    for (std::size_t i = 0; i < popups.size(); ++i) {
        // Each number sits 0.5 below the one before, for six places: the sixth is at -1.4, and the
        // seventh starts again at 1.1.
        EXPECT_NEAR(popups[i]->GetNode().Position().y, 1.1f - 0.5f * static_cast<float>(i % 6), 0.001f);
    }
    // 12000 is shown capped at four digits.
    EXPECT_EQ(popups[0]->Text(), "9999");
    RunFrames();
    EXPECT_EQ(popups[0]->GetComponentInChildren<CanvasGroup>()->Alpha(), 1);

    RunFor(1);
    EXPECT_TRUE(ShownPopups().empty());
    EXPECT_EQ(popups[0]->GetComponentInChildren<CanvasGroup>()->Alpha(), 0);
    UIHitPopup::Display(ant, Forward, {.Value = 1});
    // With every popup returned, the sorting order starts over instead of climbing from the last
    // seven.
    EXPECT_EQ(ShownPopups().at(0)->SortingOrder(), UIHitPopup::SortingOrderBase);
}

TEST_F(CharacterMarkTest, ANumberLeftOverFromTheLastRunDoesNotLiftThoseOfTheNext) {
    GameCharacter& ant = SpawnAnt();
    UIHitPopup::Display(*Player, Forward, {.Value = 1});
    // Destroys the interface while a popup is still out, so no return to the pool brings the count
    // down. The next popup must start at the base order all the same.
    GameUI::Instance().GetNode().DestroyNow();
    UIHitPopup::Display(ant, Forward, {.Value = 1});
    EXPECT_EQ(ShownPopups().at(0)->SortingOrder(), UIHitPopup::SortingOrderBase);
}

TEST_F(CharacterMarkTest, AMissPlaysAtFullSpeedOnThePopupOfASlowAnnouncement) {
    // Spawned by hand to keep a reference. The text check below then also shows that the later
    // Display reused this popup.
    auto& popup = static_cast<UIHitPopup&>(GameUI::Instance().HitPopupBluePrefab()->Spawn());
    popup.Display(*Player, Forward, UIHitPopup::IDSoft, 0.8f);
    ASSERT_TRUE(RunUntil([&] { return popup.AvailableAtPool(); }));
    // The value of 5 must not be shown, because a miss puts its word in place of the number, and
    // the speed of 0.8 must be back at 1.
    UIHitPopup::Display(*Player, Forward, {.Value = 5, .Detail = HitResultDetail::Missed});
    EXPECT_EQ(popup.Text(), "Miss");
    EXPECT_EQ(popup.GetComponent<Animator>()->Speed, 1);
}

TEST_F(CharacterMarkTest, AThreatMarkObeysEffectsFirstAndFollowsItsMonsterIntoTheNextLife) {
    GameCharacter& ant = SpawnAnt();
    Node& mark = Newest<UIThreatMeter>().GetNode();
    const auto shown = [&]() -> std::string {
        // Lets a change of sign finish before looking, so each call also moves the test on by 0.3
        // s.
        RunFor(0.3);
        for (const char* name : {"Question", "Exclamation"}) {
            if (mark.FindDescendant(name)->IsActiveInHierarchy()) return name;
        }
        return "";
    };
    EXPECT_EQ(shown(), "");
    FX(ant).SetModifierThreatControl(2);
    FX(ant).SetThreatState(ThreatState::Alerted);
    // No time passes between these calls, so the mark must settle on the last modifier. At 1 it
    // outranks the alerted state, and once it is 0 that state shows through.
    FX(ant).SetModifierThreatControl(1);
    EXPECT_EQ(shown(), "Exclamation");
    FX(ant).SetModifierThreatControl(0);
    EXPECT_EQ(shown(), "Question");

    Hurt(ant, 1000, Player);
    EXPECT_EQ(shown(), "");
    // The ant comes back from the pool at x 3, and the mark it already had must move there within
    // a frame.
    Spawn(*ant.Original(), {3, 0, 2});
    RunFrames();
    EXPECT_NEAR(mark.Position().x, 3, 0.01f);
}

}  // namespace
