/*
 * Checks the fixed panels of the HUD: gold, boss icon, hurt flashes, target panel and edge arrows.
 * Tests change the hero, the run or a nearby enemy, then read texts, sliders and images by their
 * path in the interface. Many results are read in the same frame as the change, and those checks
 * rely on the panels reacting to events at once. Others wait, because a count, a drain or a spell
 * of invulnerability has to run its course first.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/host/Screen.h"
#include "game/ui/hud/UIPlayerInfo.h"
#include "game/ui/hud/UIScreenBorder.h"
#include "game/ui/hud/UIScreenIndicator.h"
#include "game/ui/hud/UIScreenIndicators.h"
#include "tests/support/ScreenTest.h"

using namespace engine;
using namespace game;

namespace {

class PanelTest : public ScreenTest {
protected:
    // Looked up afresh at each call, because arrows come from a pool and go back to it.
    static std::vector<UIScreenIndicator*> Arrows() {
        return Part("Indicators").GetComponentsInChildren<UIScreenIndicator>();
    }
};

TEST_F(PanelTest, GoldCountsUpWhileTimeStandsStill) {
    // The count must therefore run on a clock that the pause does not stop.
    UI().SetIsTimePaused(true);
    TheRun().SetPlayerGold(1120);
    UI().PlayerInfo()->UpdateVisuals(false);
    RunFrames(2);
    // Two frames in, the label must be on its way: neither at the start nor already at the end.
    EXPECT_THAT(TextOf("PlayerPanel/Gold/Label"), testing::Not(testing::AnyOf("0", "1 120")));
    RunFor(0.2);
    EXPECT_EQ(TextOf("PlayerPanel/Gold/Label"), "1 120");
}

TEST_F(PanelTest, TheBossIconStandsInForTheLevelWhileAnyBossLives) {
    const char* boss = R"({"GameCharacterStats": {"Rank": "Boss"}})";
    // Both bosses are spawned before the first round, as the whole list is built first. The second
    // round thus checks that the icon outlives the first boss's death.
    for (const Ref<GameCharacter> one : {&SpawnDummy({-4, 0, 6}, boss), &SpawnDummy({4, 0, 6}, boss)}) {
        EXPECT_TRUE(Part<Image>("BossIcon").IsEnabled());
        EXPECT_FALSE(Part<Canvas>("PlayerPanel/Level").IsEnabled());
        one->ForceUnspawn();
        RunFrames(2);
    }
    EXPECT_FALSE(Part<Image>("BossIcon").IsEnabled());
    EXPECT_TRUE(Part<Canvas>("PlayerPanel/Level").IsEnabled());
}

TEST_F(PanelTest, HitsFlashByWhatTookThemAndTheBorderWarnsBelowAQuarter) {
    Hero->Stats().MaxBPBase = 100;
    Hero->RaiseStatsChanged();
    Hero->SetBP(50);
    // The barrier of 50 takes the whole hit of 50, so health is not touched and must not flash.
    Hurt(*Hero, 50);
    EXPECT_TRUE(IsShown("Hurt/Barrier") && !IsShown("Hurt/Health"));
    // A hit leaves the hero invulnerable for a while, and a second one in that time would take
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return !Hero->Stats().IsInvulnerable(); }));
    Hero->SetBP(0);
    Hurt(*Hero, 50);
    EXPECT_TRUE(!IsShown("Hurt/Barrier") && IsShown("Hurt/Health"));

    // A quarter is 250, which itself is not yet danger. Going from 220 up to 230 is healing but
    // still below the line, so the warning stays until 250.
    for (const auto& [hp, danger] : {std::pair{250, 0}, {249, 1}, {220, 1}, {230, 1}, {250, 0}}) {
        Hero->SetHP(hp);
        EXPECT_EQ(UI().ScreenBorder()->Danger(), danger) << hp;
    }
}

TEST_F(PanelTest, TheBarrierFlashesOnlyForAHitThatItTookItself) {
    Hero->Stats().MaxBPBase = 100;
    Hero->RaiseStatsChanged();
    // Waits out any invulnerability here, so that the hits below land at full value.
    ASSERT_TRUE(RunUntil([&] { return !Hero->Stats().IsInvulnerable(); }));
    // Marks a round that keeps the barrier as the round before left it. Setting it to 0 instead
    // would be a change of its own and hide what is being tested.
    constexpr int Unchanged = -1;
    struct Case {
        const char* Hit;
        int BP, Damage;
        bool OnBarrier;
    };
    // One after another, through a volume as a monster strikes, with no change of stats between them but the ones
    // given here.
    for (const Case& c : {
             Case{"breaks the barrier", 30, 50, true},
             Case{"lands on health right after the break", Unchanged, 20, false},
             Case{"only dents the barrier", 30, 10, true},
             Case{"lands on health with no barrier", 0, 20, false},
             Case{"dents a barrier that came up this frame", 6, 4, true},
         }) {
        SCOPED_TRACE(c.Hit);
        if (c.BP != Unchanged) Hero->SetBP(c.BP);
        const HitInfo blow{.HitElement = HitElement::Raw, .HitValue = c.Damage};
        GameCharacter::ApplyHit(blow, *Hero, nullptr, {}, Hero->PositionFront(), {});
        EXPECT_EQ(IsShown("Hurt/Barrier"), c.OnBarrier);
        // The flash of the previous hit must be gone already, though no frame has run in between.
        EXPECT_EQ(IsShown("Hurt/Health"), !c.OnBarrier);
    }

    // A blow that an invulnerable hero takes nothing of shows what stands in its way.
    Hero->Stats().ApplyModifiers({.Invulnerability = true});
    for (const int bp : {30, 0}) {
        SCOPED_TRACE(bp);
        Hero->SetBP(bp);
        Hurt(*Hero, 20);
        EXPECT_EQ(IsShown("Hurt/Barrier"), bp > 0);
        EXPECT_EQ(IsShown("Hurt/Health"), bp == 0);
    }
}

TEST_F(PanelTest, TheTargetsLossStaysASecondThenDrainsAndItsPanelGoesWithIt) {
    GameCharacter& wasp = SpawnTarget({0, 0, 6}, 1000);
    // Set before the first hit, so the panel reads this name; it has to drop the suffix and turn
    // the underscore into a space.
    wasp.GetNode().SetName("Giant_Wasp(Clone)");
    ASSERT_TRUE(RunUntil([&] { return wasp.HP() < 1000; }));
    // No further hit may land from here on, since another loss would upset the second being
    // measured.
    Controls->SetEnabled(false);
    Hero->Stop(true);
    EXPECT_EQ(TextOf("HUD/Target/Name"), "Giant Wasp");
    RunFor(0.9);
    // The health slider already shows the loss, while the damage slider behind it waits at full.
    EXPECT_EQ(Part<Slider>("Bars/Damage").Value(), 1);
    EXPECT_FLOAT_EQ(Part<Slider>("Bars/Health").Value(), wasp.HP() / 1000.f);
    EXPECT_TRUE(RunUntil([] { return !IsShown("Bars/Damage"); }, 1));

    // Destroyed outright rather than unspawned, so the panel has to notice that its target no
    // longer exists.
    wasp.GetNode().DestroyNow();
    RunFrames();
    EXPECT_FALSE(IsShown("HUD/Target/Panel"));
}

TEST_F(PanelTest, AnObjectivesArrowSitsOnTheEdgeTowardsItWhileItIsOutOfView) {
    UIScreenIndicators& indicators = *UI().ScreenIndicators();
    // The pooled arrow has served a character before.
    indicators.AddObjective(*Hero);
    indicators.RemoveObjective(*Hero);
    Node& goal = Node::Create("Goal");
    indicators.AddObjective(goal);
    // Adding the same goal twice must not bring a second arrow.
    indicators.AddObjective(goal);
    ASSERT_EQ(Arrows().size(), 1u);
    const Image& image = *Arrows()[0]->GetComponentInChildren<Image>();
    RunFrames();
    // The goal is still at the origin, in view, so the arrow exists but its image is off.
    EXPECT_FALSE(image.IsEnabled());

    struct Case {
        Vec3 place;
        Vec2 anchor;
    };
    // East, north and south of the view, with anchors at the middle of the right, top and bottom
    // edges.
    for (const Case& c : {Case{{60, 0, 0}, {1, 0.5f}}, Case{{0, 0, 60}, {0.5f, 1}}, Case{{0, 0, -200}, {0.5f, 0}}}) {
        goal.SetPosition(c.place);
        RunFrames();
        EXPECT_TRUE(image.IsEnabled());
        EXPECT_LT(Distance(Arrows()[0]->GetComponent<RectTransform>()->AnchorMin(), c.anchor), 0.03f) << c.place.z;
        // The anchor less the centre has length 0.5, which is the highest this product can reach.
        // Above 0.49 the arrow points within about 11 degrees of its edge.
        EXPECT_GT(Dot(Vec2(Arrows()[0]->GetNode().Right()), c.anchor - 0.5f), 0.49f);
    }
}

TEST_F(PanelTest, AnEnemyHasAnArrowFromBeingSeenUntilItLeaves) {
    Controls->SetEnabled(false);
    GameCharacter& grub = SpawnTarget({0, 0, 5});
    ASSERT_TRUE(RunUntil([] { return Arrows().size() == 1; }));
    // Ends switched off after an extra round on and off, so a listener left behind by either
    // switch would answer the event below.
    for (const bool enabled : {false, true, false}) UI().ScreenIndicators()->SetEnabled(enabled);
    grub.DetectionChanged.Raise(grub);
    EXPECT_TRUE(Arrows().empty()) << "A switched-off panel listens no more.";
    UI().ScreenIndicators()->SetEnabled(true);
    // Switching on does not bring arrows back by itself; the next detection event does.
    EXPECT_TRUE(Arrows().empty());
    grub.DetectionChanged.Raise(grub);
    EXPECT_EQ(Arrows().size(), 1u);

    grub.ForceUnspawn();
    EXPECT_TRUE(Arrows().empty());
    // A late event about a character that has left must not give it an arrow again.
    grub.DetectionChanged.Raise(grub);
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(RoomTest, TheHudKeepsOutOfANotchWhileItsTintsReachTheEdge) {
    // Set before the interface is first asked for, so that it is laid out for the notched screen
    // from the start.
    Screen::SetDevice(1080, 2400, 0.06f, 0.03f);
    const Node& root = GameUI::Instance().GetNode();
    SpawnPlayer();
    RunFrames(3);
    const auto corners = [&](const char* name) {
        return root.FindDescendant(name)->GetComponent<RectTransform>()->WorldCorners();
    };
    for (const char* name : {"PauseButton", "BossIcon", "Boss", "Gold", "Target"}) {
        // The x is fixed at 1 so that only the height counts; a panel may touch the left or right
        // side.
        for (const Vec3& corner : corners(name)) EXPECT_TRUE(Screen::SafeArea().Contains(Vec2(1, corner.y))) << name;
    }
    // This corner is at the top, and the tint must reach the full screen height, past the area the
    // panels keep to.
    EXPECT_NEAR(corners("Hurt")[2].y, Screen::Size().y, 1);
}

}  // namespace
