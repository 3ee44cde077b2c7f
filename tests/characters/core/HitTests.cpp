/*
 * Checks what a blow does to a character: the damage that gets through, the effects that come with
 * it, and how hit points, stamina and barrier change afterwards. Target spawns a dummy with chosen
 * stats, and Blow is a fixed hit whose raw element and certain critical make the results exact.
 * The first tests look at the result of a hit at once, while the later ones let time run to watch
 * fatigue wear off and the barrier refill. Large hit point totals keep a target alive through
 * hundreds of blows.
 */
#include "game/effects/Effect.h"
#include "game/run/GameData.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class Hits : public RoomTest {
protected:
    GameCharacter& Target(std::string_view stats) {
        return SpawnDummy({}, fmt::format(R"({{"GameCharacterStats": {{{}}}}})", stats));
    }

    // Points from which a blow comes, relative to a target at the origin.
    static constexpr Vec3 Front{0, 0, 2}, Behind{0, 0, -2};
    /// 40, and 20 more whenever a critical is allowed.
    const HitInfo Blow{.HitElement = HitElement::Raw, .HitValue = 40, .CriticalHitValue = 20, .CriticalHitRate = 1};
};

TEST_F(Hits, AHitGoesThroughDodgeBlockCriticalAndBarrier) {
    using enum HitResultDetail;
    using enum HitBarrier;
    struct Case {
        const char* Stats;
        Vec3 From;
        int Value, HP, BP;
        HitResultDetail Detail;
        HitBarrier Barrier;
    };
    for (const Case& c : {
             // An open hit is 40 + 20 = 60 of 100 hit points. A block leaves a fifth of 40, which
             // is 8, without the critical. The point (2, 0, 2) lies 45 degrees to the side,
             // outside the narrow block but inside the wide one. A barrier of 50 keeps 10, and one
             // of exactly 40 breaks with nothing passing through. A barrier of 10 takes a quarter
             // of the blow, and 45 gets through: 55 in all. PSF 5 gives 500 hit points, so 440
             // remain.
             Case{"", Front, 60, 40, 0, HighDamage, NoBarrier},
             Case{R"("DodgeRate": 1)", Front, 40, 100, 0, Missed, NoBarrier},
             Case{R"("BlockRange": "Narrow")", Front, 8, 92, 0, Blocked, NoBarrier},
             Case{R"("BlockRange": "Narrow")", {2, 0, 2}, 60, 40, 0, HighDamage, NoBarrier},
             Case{R"("BlockRange": "Wide")", {2, 0, 2}, 8, 92, 0, Blocked, NoBarrier},
             Case{R"("BlockRange": "Wide")", Behind, 60, 40, 0, HighDamage, NoBarrier},
             Case{R"("MaxBPBase": 50, "BlockRange": "Wide")", Front, 40, 100, 10, Default, DamageBarrier},
             Case{R"("MaxBPBase": 40)", Front, 40, 100, 0, Default, BreakBarrier},
             // What the barrier leaves is rolled anew, and now may be critical: 3/4 of 60.
             Case{R"("MaxBPBase": 10)", Front, 55, 55, 0, HighDamage, BreakBarrier},
             Case{R"("PSF": 5)", Front, 60, 440, 0, LowDamage, NoBarrier},
         }) {
        SCOPED_TRACE(c.Stats);
        GameCharacter& target = Target(c.Stats);
        const HitResult result = target.ApplyHit(Blow, c.From, nullptr);
        EXPECT_EQ(std::tuple(result.Value, target.HP(), target.BP()), std::tuple(c.Value, c.HP, c.BP));
        EXPECT_EQ(result.Detail, c.Detail);
        EXPECT_EQ(result.Barrier, c.Barrier);
        // Clears the origin for the next case.
        target.ForceUnspawn();
    }
}

TEST_F(Hits, OrdinaryElementsVaryAndAreResisted) {
    GameCharacter& target = Target(R"("MaxHPBase": 1000000, "MagicResistance": 0.5)");
    std::set<int> values;
    // Half of 200 is resisted, leaving values around 100. Two hundred rolls are enough to come
    // near both ends of the spread, and the sorted set gives those ends directly.
    for (int i = 0; i < 200; ++i) values.insert(target.ApplyHit(200, 0, HitElement::Magic, 0, nullptr, false).Value);
    EXPECT_NEAR(*values.begin(), 91, 1);
    EXPECT_NEAR(*values.rbegin(), 109, 1);
}

TEST_F(Hits, RecentDodgesAndAccuracyWearTheDodgeDown) {
    SetFps(30);
    GameCharacter& target = Target(R"("MaxHPBase": 1000000, "DodgeRate": 1)");
    const auto dodges = [&](float accuracy) {
        // Blow is const and shared by the tests, so the accuracy is changed on a copy.
        HitInfo blow = Blow;
        blow.Accuracy = accuracy;
        int count = 0;
        // No time passes between the 300 blows, so earlier dodges keep counting against later ones
        // until none succeeds. That makes the count exact although each dodge is rolled.
        for (int i = 0; i < 300; ++i) count += target.ApplyHit(blow, Front, nullptr).BlockedOrMissed();
        return count;
    };
    EXPECT_EQ(dodges(1), 0);
    EXPECT_EQ(dodges(0.05f), 9);
    // Lets the nine dodges be forgotten; otherwise they would still weigh on the next round, which
    // expects 4.
    RunFor(1.1);
    EXPECT_EQ(dodges(0.55f), 4);
}

TEST_F(Hits, TheInvulnerableTakeOnlyHealingAndHugeValuesDoNotOverflow) {
    GameCharacter& target = Target("");
    Hurt(target, 30);
    target.Stats().ApplyModifiers({.Invulnerability = true});
    EXPECT_EQ(Hurt(target, 30).Value, 0);
    EXPECT_EQ(target.HP(), 70);
    // Adding two such values would overflow an int; the healing has to stop at the maximum of 100.
    target.ApplyHit(INT_MAX, INT_MAX, HitElement::RegenHP, 0, nullptr, false);
    EXPECT_EQ(target.HP(), 100);
}

TEST_F(Hits, EffectsTravelBeforeAndAfterAHit) {
    Effect& before = Load<Effect>(R"({"type": "StatsEffect", "_beforeHit": true})");
    Effect& after = Load<Effect>(R"({"type": "StatsEffect"})");
    Effect& refused = Load<Effect>(R"({"type": "StatsEffect", "_requiredEffectTags": ["effects/tags/water"]})");
    // The effect that travels before the hit stands last, so its timing cannot come from its place
    // in the list. The refused one is listed twice on purpose.
    const EffectInfo effects[] = {{&after, -1, -1}, {&refused, -1, -1}, {&refused, -1, -1}, {&before, -1, -1}};
    GameCharacter& target = Target(R"("BlockRange": "Wide")");
    int resisted = 0;
    target.EffectResisted.Add([&](auto&&...) { ++resisted; });

    GameCharacter::ApplyHit(Blow, target, nullptr, effects, Front, {});
    // The blow from the front is blocked: the early effect still arrives, the others do not, and a
    // block does not count as resisting.
    EXPECT_EQ(std::tuple(target.HasEffect(before), target.HasEffect(after), resisted), std::tuple(true, false, 0));
    GameCharacter::ApplyHit(Blow, target, nullptr, effects, Behind, {});
    // From behind the blow lands. Two refusals of the same effect are announced once.
    EXPECT_EQ(std::tuple(target.HasEffect(after), resisted), std::tuple(true, 1));
}

TEST_F(Hits, ThePlayerIsPassedOverForASecondAndLosesNoPointWhenThatEnds) {
    GameCharacter& player = SpawnPlayer();
    Hurt(player, 47);
    EXPECT_TRUE(player.Stats().IsPassingHitEffect());
    RunFor(1.2);
    EXPECT_FALSE(player.Stats().IsPassingHitEffect());
    // Ending the temporary state changes the stats again, and the 53 points left by the blow must
    // come through that unchanged.
    EXPECT_EQ(player.HP(), 53);
}

TEST_F(Hits, AMonsterTiresAndRecoversOnlyWhenFull) {
    GameCharacter& target = Target(R"("MaxHPBase": 1000)");
    const auto strike = [&] { return target.ApplyHit(90, 0, HitElement::Raw, 1, nullptr, false); };
    EXPECT_FALSE(strike().InflictFatigue);
    // The strike costs 0.6 of the one stamina point, so a second one cannot be paid for and brings
    // fatigue.
    EXPECT_FLOAT_EQ(target.SP(), 0.4f);
    EXPECT_TRUE(strike().InflictFatigue);
    // Fatigue leaves 70 percent of the usual speed of 3.
    EXPECT_FLOAT_EQ(target.Stats().ActualMovementSpeed(), 2.1f);
    EXPECT_EQ(target.GetEffectTagMask(), GameData::Instance().FatigueEffectTag().ID());

    // From the second second on it regains 0.1 t a second, which adds up to 1 at t = 4.9.
    RunFor(4.7);
    // The gain so far is 0.05 × (4.7² - 2²), about 0.9, which is not yet the full point; 0.4
    // seconds later it is.
    EXPECT_TRUE(target.IsFatigued());
    RunFor(0.4);
    EXPECT_FALSE(target.IsFatigued());
    EXPECT_FLOAT_EQ(target.Stats().ActualMovementSpeed(), 3);
}

TEST_F(Hits, ThePlayerRegainsWholeStaminaPointsWithADelayBeforeEach) {
    GameCharacter& player = SpawnPlayer({}, R"({"GameCharacterStats": {"MaxSPBase": 2, "SPRecoveryBase": 1}})");
    SpawnDummy({3, 0, 0});
    player.SetSP(0);
    RunFor(4.9);
    EXPECT_TRUE(player.IsFatigued());
    RunFor(3);
    // One point of two is enough for the player, whereas the monster above has to fill up
    // completely.
    EXPECT_FALSE(player.IsFatigued());
    EXPECT_EQ(player.SP(), 1);
    RunFor(2.3);
    EXPECT_EQ(player.SP(), 2);
}

TEST_F(Hits, ThePlayersStaminaStopsAtAPointOnlyWhenItReachesANewOne) {
    struct Case {
        float Old, Requested, Stored;
        bool Waits;
    };
    // Going from 0.5 to 1.02 reaches point 1, so 1 is stored and the surplus dropped. Going from 1
    // to 1.5 reaches no new point and is stored as it is.
    for (const Case& c : {
             Case{0.5f, 1.02f, 1, true},
             Case{0.6f, 0.8f, 0.8f, false},
             Case{1, 1.5f, 1.5f, false},
             // A hair below a point is on it: such a value has reached it already, and such a request reaches it.
             Case{0.99995f, 1.5f, 1.5f, false},
             Case{0.99995f, 2.2f, 2, true},
             Case{0.98f, 0.99995f, 1, true},
         }) {
        SCOPED_TRACE(c.Requested);
        // Spawned before any enemy, the player starts with no delay to wait out.
        GameCharacter& player = SpawnPlayer({}, R"({"GameCharacterStats": {"MaxSPBase": 3, "SPRecoveryBase": 1}})");
        GameCharacter& grub = SpawnDummy({3, 0, 0});
        player.SetSP(c.Old);
        player.SetSP(c.Requested);
        EXPECT_FLOAT_EQ(player.SP(), c.Stored);
        RunFor(0.05);
        // At one point a second, 0.05 seconds would visibly raise the stamina, so an unchanged
        // value means that the delay is running.
        EXPECT_EQ(player.SP() == c.Stored, c.Waits) << player.SP();
        player.ForceUnspawn();
        grub.ForceUnspawn();
    }
}

TEST_F(Hits, TheBarrierRefillsInFifthsAfterItsDelay) {
    GameCharacter& target = Target(R"("MaxBPBase": 10)");
    Hurt(target, 7);
    // A fifth of 10 is 2. The waits add up to 5.9, 6.1, 7.1 and 12.1 seconds: the barrier stands
    // at 3 until the delay is over, goes to 5 and 7, and the last step is cut at 10 instead of
    // reaching 11.
    for (const auto& [wait, barrier] : {std::pair{5.9, 3}, {0.2, 5}, {1, 7}, {5, 10}}) {
        RunFor(wait);
        EXPECT_EQ(target.BP(), barrier);
    }
}

}  // namespace
