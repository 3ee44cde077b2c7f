/*
 * Plays the end of a run through its screens: the revive offer after a knock-out, its countdown,
 * and the results with account level and gold. The fixture adds a Save handler that counts saves
 * and supplies the account progress the results show. Tests cause a knock-out or set the outcome,
 * let time pass, then compare the named widgets with the state of the run.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/host/adverts/Adverts.h"
#include "game/ui/screens/UIEndScreen.h"
#include "game/ui/widgets/UIAccountExpLevel.h"
#include "tests/support/ScreenTest.h"

using namespace engine;
using namespace game;

namespace {

class EndScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UI().EndScreen()->Save.Add([this](Game&, GameSaveResult& result) {
            ++Saves;
            // The 2.5 counts from the start of level 4, so the bar ends at 6.5: level 6, half
            // full, wherever it began within level 4.
            result = {.ExpPercentWithLevelsGained = 2.5f, .PreviousLevel = 4};
        });
    }
    void AwaitOffer() {
        Hurt(*Hero, 5000);
        ASSERT_TRUE(RunUntil([] { return IsShown("Revive") && Part<Button>("Revive").IsInteractable(); }));
    }
    static float Countdown() { return Part<Image>("Countdown").FillAmount(); }

    int Saves = 0;
};

class OfflineEndScreenTest : public EndScreenTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the option already holds there.
    OfflineEndScreenTest() { Options.Offline = true; }
};

TEST_F(EndScreenTest, ATapInTheOffersLastFrameRevivesOnceAndTheNextKnockOutLoses) {
    AwaitOffer();
    ASSERT_TRUE(RunUntil([] { return Countdown() == 0; }));
    // No frame passes between the two clicks, so the second must be refused at once; one advert
    // watched proves it.
    for (int tap = 0; tap < 2; ++tap) Part<Button>("Revive").Click();
    ASSERT_TRUE(RunUntil([&] { return !TheRun().IsPaused() && !Hero->Stats().IsInvulnerable(); }, 20));
    EXPECT_EQ(Hero->HP(), 1000);
    EXPECT_EQ(TheRun().PlayerAdsWatched(), 1);
    EXPECT_TRUE(UI().HUDIsDisplayed() && IsShown("Touch"));
    EXPECT_TRUE(WasLogged("PostAdAction(rewarded: true, Local, rewardedVideo, { reward: Revive })"));

    // The revive is spent: this knock-out ends in defeat without a new offer, and only now is the
    // run saved.
    Hurt(*Hero, 5000);
    RunFor(2.2);
    EXPECT_EQ(TheRun().State(), GameState::Defeat);
    EXPECT_EQ(Saves, 1);
}

TEST_F(EndScreenTest, TheCountdownWaitsForALateAdvertAndItsErrorAndGoesOnAfterCancel) {
    ExpectError("timeout");
    Adverts::Simulated().NotReady = true;
    AwaitOffer();
    RunFor(2);
    Tap("Revive");
    const float halted = Countdown();
    EXPECT_NEAR(halted, 0.6f, 0.02f);

    ASSERT_TRUE(RunUntil([] { return IsShown("Retry"); }, 11));
    RunFor(0.5);
    Tap("Retry", 2);
    ASSERT_TRUE(RunUntil([] { return IsShown("Retry"); }, 11));
    // Two seconds took 0.4 of the fill, so a running countdown would use up the remaining 0.6 in
    // about three.
    RunFor(6);
    EXPECT_EQ(Countdown(), halted);

    Tap("Cancel", 2);
    RunFor(2.3);
    EXPECT_EQ(TheRun().State(), GameState::InProgress);
    RunFor(0.4);
    EXPECT_EQ(TheRun().State(), GameState::Defeat);
}

TEST_F(EndScreenTest, AKnockOutThatArrivesAfterTheOutcomeChangesNothing) {
    TheRun().SetOutcome(true);
    Info->KO.Raise(*Hero);
    RunFor(6);
    EXPECT_EQ(TheRun().State(), GameState::Victory);
    EXPECT_EQ(Saves, 1);
    EXPECT_FALSE(Part<Button>("GoldX2").IsInteractable()) << "There is no gold to double.";
}

TEST_F(EndScreenTest, TheResultsClimbTheAccountsLevelsAndDoubleTheGoldOnce) {
    std::vector<int> credits;
    UI().EndScreen()->GoldX2.Add([&](int gold) { credits.push_back(gold); });
    UIAccountExpLevel::Initialize(4, 0.3f);
    TheRun().SetPlayerGold(1234);
    TheRun().SetOutcome(false);
    EXPECT_EQ(TextOf("Results/Level"), "4");
    ASSERT_TRUE(RunUntil([] { return TextOf("Results/Level") == "5"; }));
    RunFor(2);
    EXPECT_EQ(TextOf("Results/Level"), "6");
    EXPECT_FLOAT_EQ(Part<Image>("Account/Fill").FillAmount(), 0.5f);

    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("GoldX2", 2);
        RunFor(8);
    }
    EXPECT_EQ(credits, std::vector{1234});
    EXPECT_EQ(TextOf("Results/Gold/Value"), "2468");
    // Only the display doubles, 1234 to 2468. The run keeps its own count, and the GoldX2 handler
    // receives the extra 1234 once, despite four taps.
    EXPECT_EQ(TheRun().PlayerGold(), 1234);
    int changes = 0;
    TheRun().StateChanged.Add([&](Game&) { ++changes; });
    Tap("Continue", 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(TheRun().State(), GameState::End);
}

TEST_F(OfflineEndScreenTest, NoAdvertIsOffered) {
    TheRun().SetPlayerGold(10);
    Hurt(*Hero, 5000);
    RunFor(2.2);
    EXPECT_EQ(TheRun().State(), GameState::Defeat);
    EXPECT_FALSE(Part<Button>("GoldX2").IsInteractable());
}

}  // namespace
