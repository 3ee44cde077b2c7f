/*
 * Checks effects that stay on a character for a while: stat changes, controls, hits over time,
 * taunts and groups. The tests write their effects as JSON, put them on a dummy or an ally, let
 * game time pass and read the outcome from the character's stats, health, position or looks. The
 * last test mixes many kinds of effect with random damage, deaths and respawns, and compares the
 * character with a record taken before the first effect.
 */
#include "engine/core/Random.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

class LastingEffects : public CombatTest {
protected:
    /// Adds 5 attack power to the 10 that everybody has.
    Effect& LoadBuff(std::string_view members) {
        return LoadEffect(
            fmt::format(R"({{"type": "StatsEffect", "_statsModifiers": {{"AttackPowerAdd": 5}}, {}}})", members));
    }
    // Minimum and maximum are the ends for intensity 0 and 1. At 0.5 the distance is 3 and the
    // speed 6, at 1 they are 4 and 8, so a full movement takes 0.5 seconds in both cases.
    Effect& LoadControl(std::string_view members) {
        return LoadEffect(fmt::format(R"({{"type": "ControlEffect", "_distanceMinForce": 2, "_distanceMaxForce": 4,
            "_speedMinForce": 4, "_speedMaxForce": 8, "_statsModifiers": {{"Controlled": true}}, {}}})",
                                      members));
    }
    static bool IsBuffed(const GameCharacter& character) { return character.Stats().ActualAttackPower() > 10; }
};

TEST_F(LastingEffects, StackedStatsFollowTheIntensityUpToTheCapAndCountTheirFlagsOnce) {
    GameCharacter& target = SpawnDummy();
    // Both passes expect the same numbers, with the conditions skipped or not. The first ends with
    // the power back at 10, so the second begins clean.
    for (const bool unconditional : {true, false}) {
        Effect& slow = LoadEffect(fmt::format(R"({{"type": "StatsEffect", "_noConditionsRequired": {}, "_intensity": 4,
            "_maxIntensity": 10, "_duration": 0, "_useModifierIntensityFactor": true,
            "_statsModifiers": {{"AttackPowerAdd": 1, "Root": true}}}})",
                                              unconditional));
        for (const float duration : {0.5f, 1.5f, 2.5f}) target.AddEffect(slow, nullptr, -1, duration);
        // Three applications of 4 make 12, capped at 10, so the power is 10 + 10 = 20. When the
        // first expires, 8 remain and give 18, then 4 give 14, then none. Root holds as long as
        // one application is left and goes with the last, so it is not counted up by each.
        for (const int power : {20, 18, 14, 10}) {
            EXPECT_EQ(target.Stats().ActualAttackPower(), power);
            EXPECT_EQ(target.Stats().IsRooted(), power > 10);
            RunFor(1);
        }
    }
}

TEST_F(LastingEffects, AConditionPausesTheBundleAndAWarmUpDelaysItsReturn) {
    GameCharacter& target = SpawnDummy();
    target.AddEffect(LoadBuff(R"("_hpRange": [0.5, 1], "_meetsConditionsWarmUp": 1, "_requireActiveUpdate": true)"),
                     nullptr);
    RunFor(0.5);
    // This check falls within the 1 second of warm-up and finds the buff on, so the delay applies
    // to the return and not to the start. Later, 0.9 seconds after the health is back at half, it
    // is still off, and after 1.2 it is on.
    EXPECT_TRUE(IsBuffed(target));
    target.SetHP(49);
    EXPECT_FALSE(IsBuffed(target));
    target.SetHP(50);
    RunFor(0.9);
    EXPECT_FALSE(IsBuffed(target));
    RunFor(0.3);
    EXPECT_TRUE(IsBuffed(target));
}

TEST_F(LastingEffects, ARangeConditionCountsTheChosenTeams) {
    GameCharacter& target = SpawnAlly();
    target.AddEffect(LoadBuff(R"("_characterInRange": true, "_characterTeam": "Enemy", "_usesCharacterRange": true,
        "_requireActiveUpdate": true)"),
                     nullptr);
    SpawnAlly({1, 0, 0});
    GameCharacter& enemy = SpawnDummy({0, 0, 6});
    RunFor(0.5);
    // The ally 1 away is near enough but of the wrong team, and the enemy 6 away is too far. At 2
    // the enemy fits both conditions.
    EXPECT_FALSE(IsBuffed(target));
    enemy.WarpTo({0, 0, 2}, {});
    RunFor(0.5);
    EXPECT_TRUE(IsBuffed(target));
}

TEST_F(LastingEffects, StatsAreRefusedByTagsAndRemovedByDamageDetectionOrAFailedCondition) {
    GameCharacter& target = SpawnAlly();
    EXPECT_FALSE(target.AddEffect(LoadBuff(R"("_requiredEffectTags": ["effects/tags/water"])"), nullptr));
    struct Case {
        const char* rule;
        std::function<void()> event;
    };
    for (const Case& c : std::vector<Case>{
             {R"("_removedWhenDamaged": true)", [&] { Hurt(target, 1); }},
             {R"("_hpRange": [0.5, 1], "_notMeetingConditionsRemovesEffect": true)", [&] { target.SetHP(10); }},
             {R"("_removedWhenDetected": true)", [&] { SpawnDummy({0, 0, 2}); }}}) {
        Effect& buff = LoadBuff(c.rule);
        target.AddEffect(buff, nullptr);
        RunFor(0.3);
        EXPECT_TRUE(IsBuffed(target)) << c.rule;
        c.event();
        RunFor(0.3);
        // HasEffect tells removal from a pause: a paused buff would also leave the power at 10 but
        // would still be held.
        EXPECT_FALSE(IsBuffed(target) || target.HasEffect(buff)) << c.rule;
    }
}

TEST_F(LastingEffects, AControlCarriesItsTargetAndLetsGo) {
    GameCharacter& source = SpawnAlly({0, 0, -5});
    GameCharacter& target = SpawnDummy();
    struct Case {
        const char* members;
        float intensity;
        Vec3 end;
    };
    // The target starts at the origin, with the source 5 away on negative z. ColliderPush at 0.5
    // covers 3 along x. ColliderPull has 4 to go at full intensity but stops at (-1, 0, 0), the
    // point passed in. The source pushes the target 4 away along z, or at 0.5 pulls it 3 closer.
    // The target's size takes the full push from 4 down to 3.4.
    for (const Case& c :
         {Case{R"("_direction": "ColliderPush")", 0.5f, {3, 0, 0}},
          Case{R"("_direction": "ColliderPush", "_intensityWeakenedByTargetSize": true)", 1, {3.4f, 0, 0}},
          Case{R"("_direction": "ColliderPull")", 1, {-1, 0, 0}}, Case{R"("_direction": "SourcePush")", 1, {0, 0, 4}},
          Case{R"("_direction": "SourcePull")", 0.5f, {0, 0, -3}}}) {
        target.WarpTo({}, {});
        RunFrames();
        target.AddEffect(LoadControl(c.members), &source, c.intensity, -1, 0, {-1, 0, 0}, Right);
        EXPECT_TRUE(target.Stats().IsControlled());
        RunFor(0.6);
        EXPECT_THAT(target.PositionCenter(), IsNear(c.end, 0.2f)) << c.members;
        EXPECT_FALSE(target.Stats().IsControlled());
    }
}

TEST_F(LastingEffects, ALiftComesDownAgainHoweverItEnds) {
    GameCharacter& target = SpawnDummy();
    const GameCharacterFX& look = *GameCharacterFX::From(&target);
    Effect& lift = LoadControl(R"("_maxHeightMaxForce": 2)");
    target.AddEffect(lift, nullptr, 1);
    RunFor(0.25);
    // At intensity 1 the movement lasts 4 / 8 = 0.5 seconds, so 0.25 is its middle, where the
    // height peaks at 2.
    EXPECT_NEAR(look.ModifierAltitude(), 2, 0.05f);
    target.AddEffect(lift, nullptr, 1);
    EXPECT_NEAR(look.ModifierAltitude(), 0, 0.001f);

    // An infinite distance is never covered, so this one lasts until it is removed, and the
    // removal itself has to take back the flight and the height.
    Effect& endless = LoadEffect(R"({"type": "ControlEffect", "_distanceMaxForce": "Infinity", "_speedMaxForce": 1,
        "_maxHeightMaxForce": 1})");
    target.AddEffect(endless, nullptr, 1);
    RunFor(1);
    EXPECT_EQ(look.ModifierFlight(), 1);
    target.RemoveAllStackEffect(endless);
    EXPECT_EQ(look.ModifierFlight(), 0);
    EXPECT_NEAR(look.ModifierAltitude(), 0, 0.001f);

    // No distance and no speed at this intensity, so the movement is over before the stack knows its state.
    Effect& nudge = LoadEffect(R"({"type": "ControlEffect", "_distanceMaxForce": 1e-30, "_speedMaxForce": 1e-30,
        "_statsModifiers": {"Root": true}})");
    // 1e-30 times 1e-30 is below the smallest float and becomes 0. Root must not be left on by a
    // movement that has already ended, since nothing would switch it off later.
    target.AddEffect(nudge, nullptr, 1e-30f);
    RunFrames(2);
    EXPECT_FALSE(target.HasEffect(nudge) || target.Stats().IsRooted());
}

TEST_F(LastingEffects, HitsOverTimeAddUpAndEndWithTheirApplications) {
    GameCharacter& source = SpawnAlly({3, 0, 0});
    GameCharacter& target = SpawnDummy();
    // A total of 10 + 0.5 x 10 + 0.1 x 50 is spread over 4, though only 3 ticks come.
    Effect& poison = LoadEffect(R"({"type": "HitOverTimeEffect", "_hitElement": "Raw", "_hitValueBase": 10,
        "_hitValueAttackPowerRatio": 0.5, "_hitValueDamageRatio": 0.1, "_tickInterval": 1, "_duration": 3.2})");
    target.AddEffect(poison, &source, 1, -1, 50);
    RunFor(1.5);
    // The total of 20 in 4 shares makes 5 a tick, and one tick has come by 1.5 seconds.
    EXPECT_EQ(Damage(target), 5);
    target.AddEffect(poison, &source, 1, -1, 50);
    RunFor(6);
    // While both applications run, a tick deals 10; once the first has ended, it is back to 5.
    EXPECT_EQ(Damage(target), 5 + 10 + 10 + 5 + 5);
    EXPECT_FALSE(target.HasEffect(poison));
}

TEST_F(LastingEffects, ARegenerationPassiveTicksThoughItBeganDuringTheSpawn) {
    GameCharacter& target =
        SpawnDummy({}, R"({"GameCharacterStats": {"Passives": [{"_effectInfo": {"_intensity": 1, "_effect":
        {"type": "HitOverTimeEffect", "_hitElement": "RegenHP", "_hitValueBase": 110, "_tickInterval": 1, "_duration": 10}}}]}})");
    // A character at full health has no room to heal. 110 in 11 shares is 10 a tick, and 2 ticks
    // in 2.5 seconds bring 50 to 70.
    target.SetHP(50);
    RunFor(2.5);
    EXPECT_EQ(target.HP(), 70);
}

TEST_F(LastingEffects, HitsOverTimeGoOnAfterADeathThatIsCancelled) {
    GameCharacter& target = SpawnDummy();
    target.AddEffect(LoadEffect(R"({"type": "HitOverTimeEffect", "_hitElement": "RegenHP", "_hitValueBase": 1,
        "_tickInterval": 0.01, "_duration": 10})"),
                     nullptr, 1, -1);
    target.PreKilled.Add([](GameCharacter& saved, Vec3, GameCharacter*, bool& cancel) {
        cancel = true;
        saved.SetHP(10);
    });
    Hurt(target, 500);
    RunFor(0.6);
    EXPECT_TRUE(target.IsAlive());
    // The listener left the health at 10, so more than 20 takes healing that came after the
    // cancelled death.
    EXPECT_GT(target.HP(), 20);
}

TEST_F(LastingEffects, AGroupActsAsItsFirstMemberAndAppliesThemAll) {
    GameCharacter& target = SpawnDummy();
    target.AddEffect(LoadEffect(R"({"type": "GroupEffect", "_effects": [
        {"type": "StatsEffect", "_duration": 1, "_noConditionsRequired": true, "_statsModifiers": {"Root": true}},
        {"type": "AmphibianEffect"},
        {"type": "StatsEffect", "_hpRange": [0, 0.5], "_statsModifiers": {"AttackPowerAdd": 5}}]})"),
                     nullptr);
    target.SetHP(10);
    EXPECT_TRUE(target.Stats().IsRooted() && IsBuffed(target));
    EXPECT_EQ(target.AmphibianIntensity, 1);
    // The 1 second is written on the first member alone, yet it ends the whole group.
    RunFor(1.2);
    EXPECT_FALSE(target.Stats().IsRooted() || IsBuffed(target));
    EXPECT_EQ(target.AmphibianIntensity, 0);
}

TEST_F(LastingEffects, ATauntChangesHandsAndEndsWithItsTaunter) {
    GameCharacter& first = SpawnAlly({-2, 0, 0});
    GameCharacter& second = SpawnAlly({2, 0, 0});
    GameCharacter& taunted = SpawnDummy({0, 0, 3}, R"({"GameCharacter": {"AttackAction": "./Bite"}, "children":
        {"Bite": {"AttackAction": {"ProjectileGroup": {"Projectile": "projectiles/hostile/swipe"}}}}})");
    RunFor(0.3);
    Effect& taunt = LoadEffect(R"({"type": "TauntEffect", "_duration": 5})");
    EXPECT_TRUE(taunted.AddEffect(taunt, &first));
    EXPECT_EQ(taunted.AttackCharacter(), &first);
    // The same taunter again is refused and changes nothing, while another one takes over.
    EXPECT_FALSE(taunted.AddEffect(taunt, &first));
    EXPECT_TRUE(taunted.AddEffect(taunt, &second));
    EXPECT_EQ(taunted.AttackCharacter(), &second);

    Kill(first);
    EXPECT_TRUE(taunted.Stats().IsControlled());
    Kill(second);
    EXPECT_FALSE(taunted.Stats().IsControlled() || taunted.HasEffect(taunt));
}

/// All that a cancellable effect can leave behind.
std::vector<float> Fingerprint(GameCharacter& character) {
    const GameCharacterStats& s = character.Stats();
    const GameCharacterFX& look = *GameCharacterFX::From(&character);
    const auto real = [](auto... values) { return std::vector<float>{static_cast<float>(values)...}; };
    // The large numbers are divided by 1000 so that one tolerance fits all: at 0.0015, a rounding
    // error of 1 in 300 health is 0.001 and passes, while a flag that stays on is off by 1 and
    // fails.
    return real(s.IsRooted(), s.IsSilenced(), s.IsDisarmed(), s.IsDisabled(), s.IsControlled(), s.IsInvulnerable(),
                s.IsImmortal(), s.IsFlying(), s.IsInvisible(), s.IsPassingCharacter(), character.GetEffectTagMask(),
                s.ActualMaxHP() / 1000.f, s.ActualAttackPower() / 1000.f, s.ActualMovementSpeed(), s.ActualDodgeRate(),
                s.ActualAttackSpeed(), character.AmphibianIntensity, look.ModifierAltitude(), look.ModifierFlight(),
                look.ModifierVisibilityBlink());
}

TEST_F(LastingEffects, NoSequenceOfEffectsDeathsAndRespawnsLeavesATrace) {
    const std::array effects{
        &LoadEffect(R"({"type": "StatsEffect", "_noConditionsRequired": true, "_intensity": 0, "_duration": 0,
            "_maxIntensity": 2.5, "_useModifierIntensityFactor": true, "_tags": ["effects/tags/restraint"],
            "_statsModifiers": {"Root": true, "MovementSpeedAddP": -0.1, "MaxHPAddP": 0.2}})"),
        &LoadEffect(R"({"type": "StatsEffect", "_noConditionsRequired": true, "_duration": 0, "_visibilityBlink": true,
            "_hitFX": "fx/status/frost", "_statsModifiers": {"Disable": true, "Invisible": true, "DodgeRateAdd": 0.2}})"),
        &LoadEffect(
            R"({"type": "StatsEffect", "_intensity": 0, "_duration": 0, "_maxIntensity": 3, "_hpRange": [0, 0.7],
            "_useModifierIntensityFactor": true, "_statsModifiers": {"Silence": true, "AttackPowerAddP": 0.3}})"),
        &LoadEffect(R"({"type": "StatsEffect", "_duration": 0, "_removedWhenDamaged": true, "_altitudeAdd": 0.5,
            "_hpRange": [0.4, 1], "_notMeetingConditionsRemovesEffect": true, "_checkConditionsAfterAddingEffect": true,
            "_statsModifiers": {"Flying": true, "AttackSpeedAddP": 0.5}})"),
        &LoadControl(R"("_maxHeightMaxForce": 1, "_direction": "ColliderPull")"),
        &LoadEffect(R"({"type": "HitOverTimeEffect", "_hitValueBase": 40, "_tickInterval": 0.2, "_duration": 1,
            "_tags": ["effects/tags/water"], "_hitFX": "fx/status/poison"})"),
        &LoadEffect(R"({"type": "HitTriggerEffect", "_duration": 1.5, "_hitCount": 1, "_requireDodge": true,
            "_hitStatsModifiers": {"Disarm": true, "DodgeRateAdd": 0.3}})"),
        &LoadEffect(R"({"type": "PreKillTriggerEffect", "_duration": 1.5, "_cancelKill": true, "_hitTargetEffects":
            [{"_effect": {"type": "StatsEffect", "_duration": 0.3, "_statsModifiers": {"Immortality": true}}}]})"),
        &LoadEffect(R"({"type": "AutoTriggerEffect", "_duration": 1, "_interval": 0.3, "_targetEffects":
            [{"_effect": {"type": "StatsEffect", "_duration": 0.4, "_statsModifiers": {"PassCharacter": true}}}]})"),
        &LoadEffect(R"({"type": "TauntEffect"})"),
        &LoadEffect(R"({"type": "AmphibianEffect"})")};
    const std::array sources{&SpawnAlly({-4, 0, -6}), &SpawnAlly({4, 0, -6})};
    GameCharacter& target = SpawnDummy({}, R"({"GameCharacterStats": {"MaxHPBase": 300}})");
    const std::vector<float> fresh = Fingerprint(target);

    for (int seed = 1; seed <= 12; ++seed) {
        RandomGenerator random(seed);
        // A death ends in one of two ways: the target reaches the pool, or the cancelling effect
        // keeps it alive. The first alone needs a respawn. A failed ASSERT leaves just this lambda
        // and not the test.
        const auto respawnIfDead = [&] {
            if (target.IsAlive() && !target.ShouldBeDead()) return;
            ASSERT_TRUE(
                RunUntil([&] { return target.AvailableAtPool() || (target.IsAlive() && !target.ShouldBeDead()); }));
            // The pool has to hand back the same object, since the reference stays in use and a
            // trace left on it would otherwise be missed.
            if (target.AvailableAtPool()) ASSERT_EQ(&Spawn(*target.Original()), &target);
        };
        for (int step = 0; step < 150; ++step) {
            Effect& effect = *effects[random.Range(0, static_cast<int>(effects.size()))];
            GameCharacter* source = sources[random.Range(0, 2)];
            // The upper end is left out, as the index into the two sources shows, so 0 to 9 come
            // up, and 5 to 9, half the steps, add an effect.
            switch (random.Range(0, 10)) {
                case 0: target.RemoveEffect(effect, source); break;
                case 1: target.RemoveAllStackEffect(effect); break;
                case 2: Hurt(target, random.Range(1, 200), source); break;
                case 3:
                case 4: RunFrames(random.Range(1, 20)); break;
                default: target.AddEffect(effect, source, random.Range(0.2f, 2.f), random.Range(0.1f, 1.5f)); break;
            }
            respawnIfDead();
        }
        // Long enough for every application to expire. A respawn resets the sheet, so it must not come last.
        target.SetHP(target.Stats().ActualMaxHP());
        // Index 5 is the hit over time in the list above, so keep the two in step. Left on, it
        // could kill the target during the wait, and the respawn would wipe what the test looks
        // for.
        target.RemoveAllStackEffect(*effects[5]);
        // An added effect gets at most 1.5 seconds, and the longest that one of them triggers
        // lasts 0.4, so 2.5 is enough.
        RunFor(2.5);
        for (const Effect* effect : effects) ASSERT_FALSE(target.HasEffect(*effect));
        EXPECT_THAT(Fingerprint(target), testing::Pointwise(testing::FloatNear(0.0015f), fresh)) << "seed " << seed;
    }
}

}  // namespace
