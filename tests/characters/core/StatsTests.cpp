/*
 * Checks the numbers behind a character: maximum health, collision layers, effect durations, the
 * power scale and passives. Most tests apply a bundle of modifiers, read the derived value, cancel
 * the same bundle and expect the former value back. Bundles can be applied with a factor, and the
 * cancel has to name the same factor. The passive tests also send a character away and spawn it
 * again, since a passive has to survive that without being added twice.
 */
#include "game/effects/Effect.h"
#include "game/effects/tags/MatchingEffectTags.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

using CharacterStats = RoomTest;

TEST_F(CharacterStats, ARaisedMaximumIsGrantedAndALoweredOneRescales) {
    GameCharacter& character = SpawnAlly();
    const StatsModifiers bundle{.MaxHPAdd = 25, .MaxBPAddMaxHPRatio = 0.1f, .Root = true};
    character.SetHP(40);
    character.Stats().ApplyModifiers(bundle, 2);
    // The factor of 2 raises the maximum from 100 to 150, and the gain of 50 is granted on top of
    // 40. BP is 2 * 0.1 of the unraised 100, which gives 20.
    EXPECT_EQ(std::tuple(character.HP(), character.BP()), std::tuple(90, 20));
    EXPECT_TRUE(character.Carving());

    character.Stats().CancelModifiers(bundle, 2);
    // Lowering the maximum scales instead of subtracting: 90 * 100 / 150 = 60.
    EXPECT_EQ(std::tuple(character.HP(), character.BP()), std::tuple(60, 0));
    EXPECT_FALSE(character.Stats().IsRooted());
    EXPECT_FALSE(character.Carving());

    character.Stats().ApplyModifiers(bundle, 40);
    character.SetHP(1);
    // The maximum falls from 1100 to 100, which would scale 1 HP to about 0.09. The result is held
    // at 1, so the loss of a bonus does not kill.
    character.Stats().CancelModifiers(bundle, 40);
    EXPECT_EQ(character.HP(), 1);
}

TEST_F(CharacterStats, WhatACharacterPassesPicksItsLayer) {
    using enum GameCharacterCollision;
    GameCharacter& character = SpawnAlly();
    // The first element names std::pair because the list's type is deduced from it alone; the
    // braced ones after it are converted to that type.
    for (const auto& [bundle, collision] : {std::pair{StatsModifiers{.Flying = true}, PassPitObstacle},
                                            {{.Flying = true, .PassCharacter = true}, PassCharacterPitObstacle},
                                            {{.PassLowObstacle = true}, PassLowObstacle},
                                            {{.PassCharacter = true, .PassLowObstacle = true}, PassAll}}) {
        character.Stats().ApplyModifiers(bundle);
        EXPECT_EQ(character.Collision(), collision);
        character.Stats().CancelModifiers(bundle);
        EXPECT_EQ(character.Collision(), Default);
    }
}

TEST_F(CharacterStats, DurationModifiersActOnTheEffectsThatCarryTheirTag) {
    GameCharacter& character = SpawnAlly();
    Effect& effect = Load<Effect>(R"({"type": "StatsEffect", "_tags": ["effects/tags/restraint"]})");
    EffectTag& tag = Content::Load<EffectTag>("effects/tags/restraint");
    struct Case {
        float Add, AddP, Duration, Expected;
    };
    // The percentage applies first, then the flat part: 10 * 0.5 + 2 = 7. A percentage below -1
    // counts as -1, leaving just the 2, and a negative total ends at 0. In the last case infinity
    // times 0 would be NaN, yet 2 has to come out.
    for (const Case& c : {Case{2, -0.5f, 10, 7}, {2, -2, 10, 2}, {-20, 0, 10, 0}, {2, -1, Infinity, 2}}) {
        const StatsModifiers bundle{.EffectDurationModifiers = {{tag, c.Add, c.AddP}}};
        character.Stats().ApplyModifiers(bundle);
        EXPECT_EQ(effect.GetModifiedDuration(c.Duration, character), c.Expected);
        character.Stats().CancelModifiers(bundle);
        EXPECT_EQ(effect.GetModifiedDuration(c.Duration, character), c.Duration);
    }
}

TEST_F(CharacterStats, ATemplateKnowsItsSizeAndAStandstillOfStaminaNeverEnds) {
    auto& stats = Load<GameCharacterStats>(R"({"GameCharacterStats": {"Radius": 0.8}})");
    // The radius of 0.8 is answered with an agent radius of 0.75, and this works on a loaded
    // template that was never spawned.
    EXPECT_EQ(stats.AgentRadius(), 0.75f);
    EXPECT_EQ(stats.Size(), GameCharacterSize::Medium);
    stats.SPRecoveryBase = 0;
    // With no recovery at all the delay is infinite, so code that waits for it has to cope with
    // infinity.
    EXPECT_EQ(stats.ActualSPRecoveryDelay(), Infinity);
}

// The functions are static and need no room, so this is a plain TEST. It has a suite name of its
// own because GoogleTest does not let TEST and TEST_F share one.
TEST(PowerScale, LevelsAndFactorsAreInverses) {
    for (const auto& [level, factor] : {std::pair{1, 1.f}, {10, 1.3375f}, {11, 1.5f}, {50, 6.7711f}, {100, 51.418f}}) {
        EXPECT_NEAR(GameCharacterStats::GetPSF(level), factor, 0.001f);
        EXPECT_NEAR(GameCharacterStats::GetLevel(factor), static_cast<float>(level), 0.01f);
    }
    // 60 lies above the factor of level 100, 51.418, so the level is capped at exactly 100.
    EXPECT_EQ(GameCharacterStats::GetLevel(60), 100);
}

TEST_F(CharacterStats, APassiveGrowsByLevelAndComesBackAtEverySpawn) {
    Content::Define("test/strength", R"({"type": "StatsEffect", "_intensity": 0, "_duration": "Infinity",
        "_useModifierIntensityFactor": true, "_statsModifiers": {"AttackPowerAdd": 1}})");
    Passive& passive = Load<Passive>(R"({"type": "Passive", "name": "IronHorn", "_levelInfos": [
        {"_effect": "test/strength", "_intensity": 5}, {"_effect": "test/strength", "_intensity": 12}]})");
    EXPECT_EQ(passive.Name(), "Iron Horn");

    GameCharacter& character = SpawnAlly();
    character.SetPassiveLevel(passive, 1);
    // The effect's own intensity is 0 and the level supplies it: 10 base power plus 5 makes 15.
    // Level 2 replaces that bonus, giving 10 + 12 = 22 and not 27.
    EXPECT_EQ(character.Stats().ActualAttackPower(), 15);
    // Level 9 is beyond the two levels defined and is cut to 2.
    character.SetPassiveLevel(passive, 9);
    EXPECT_EQ(character.GetPassiveLevel(passive), 2);
    EXPECT_EQ(character.Stats().ActualAttackPower(), 22);

    character.ForceUnspawn();
    EXPECT_EQ(Spawn(*character.Original()).Stats().ActualAttackPower(), 22);
}

TEST_F(CharacterStats, APassiveLevelWhoseEffectIsMissingIsLeftOutAndTheOthersStillApply) {
    Content::Define("test/strength", R"({"type": "StatsEffect", "_intensity": 0, "_duration": "Infinity",
        "_useModifierIntensityFactor": true, "_statsModifiers": {"AttackPowerAdd": 1}})");
    // Told as the passive is read, and only there: the passive's rules are not judged on a field that failed. The
    // character goes on without that level's effect.
    ExpectError("test/missing");
    Passive& passive = Load<Passive>(R"({"type": "Passive", "name": "IronHorn", "_levelInfos": [
        {"_effect": "test/strength", "_intensity": 5}, {"_effect": "test/missing", "_intensity": 12}]})");
    EXPECT_FALSE(WasLogged("every level needs"));

    // Up to the level without an effect and back, from either end, and at the next spawn: the first level's strength
    // applies throughout, never more and never less.
    for (const std::vector<int>& levels : {std::vector{1, 2, 1, 2}, std::vector{2, 1, 2}}) {
        GameCharacter& character = SpawnAlly();
        for (const int level : levels) {
            SCOPED_TRACE(level);
            character.SetPassiveLevel(passive, level);
            EXPECT_EQ(character.GetPassiveLevel(passive), level);
            // The base is 10 and the first level adds 5. A bonus lost on the way to level 2 would
            // show as 10, one added twice as 20.
            EXPECT_EQ(character.Stats().ActualAttackPower(), 15);
        }
        character.ForceUnspawn();
        EXPECT_EQ(Spawn(*character.Original()).Stats().ActualAttackPower(), 15);
    }
}

}  // namespace
