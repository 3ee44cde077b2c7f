/*
 * Checks effects that wait for an event, such as a hit, an action, an interval or a kill, and then
 * apply other effects. The fixture puts an attacker in front of a carrier and defines a mark that
 * adds 1 attack power per application, so reading attack power back counts how often a trigger
 * fired. Effects reach their target either inside a single hit or by being added to a character
 * that is hurt later. Loops that reuse a character clear its effects wherever the count has to
 * restart.
 */
#include "game/characters/actions/GameCharacterActionSlot.h"
#include "game/ui/GameUI.h"
#include "game/ui/hud/UIHitPopup.h"
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

class TriggerEffects : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Content::Define("test/mark", R"({"type": "StatsEffect", "_duration": "Infinity",
            "_useModifierIntensityFactor": true, "_statsModifiers": {"AttackPowerAdd": 1}})");
        Attacker = SpawnAlly({0, 0, 2});
        Carrier = SpawnDummy();
        // A target that the attacker has not seen yet may dodge.
        RunFor(0.3);
    }
    /// How often "test/mark" was applied to the character.
    static int Marks(const GameCharacter& character) { return character.Stats().ActualAttackPower() - 10; }
    /// A raw hit from the attacker's position that carries the effect.
    void HitWith(Effect& effect, int value = 10) {
        const std::array effects{EffectInfo(&effect, 1, -1)};
        GameCharacter::ApplyHit({.HitElement = HitElement::Raw, .HitValue = value}, *Carrier, Attacker, effects,
                                Attacker->PositionCenter(), {});
    }

    /// The attacker stands in front of the carrier.
    Ref<GameCharacter> Attacker, Carrier;
};

TEST_F(TriggerEffects, AHitModifierChangesOneHitWhenItsConditionsHold) {
    struct Case {
        const char* members;
        int damage;
        int marks;
    };
    // The hit is worth 10: times 1.55 it is 15.5 and lands as 15, and 10 - 20 stops at 0. The
    // boost and the mark can differ. With the range [0, 0.9], full health before the hit gives no
    // boost, but the 90 left after it is 0.9, which counts, so the mark is given.
    for (const Case& c : {Case{R"("_modifierHitValueMult": 1.55)", 15, 1}, Case{R"("_modifierHitValueAdd": -20)", 0, 1},
                          Case{R"("_modifierHitValueAdd": 5, "_requireFrontAttack": true)", 15, 1},
                          Case{R"("_modifierHitValueAdd": 5, "_requireBackAttack": true)", 10, 0},
                          Case{R"("_modifierHitValueAdd": 5, "_requireHPRange": [0, 0.9])", 10, 1},
                          Case{R"("_modifierHitValueAdd": 5, "_requireCritical": true)", 15, 0},
                          Case{R"("_modifierHitValueAdd": 5, "_requireKill": true)", 10, 0},
                          Case{R"("_modifierHitValueAdd": 5, "_triggerRate": 0)", 10, 0}}) {
        Carrier->SetHP(100);
        Attacker->ClearEffects(false);
        HitWith(LoadEffect(fmt::format(
            R"({{"type": "HitModifierEffect", "_sourceEffects": [{{"_effect": "test/mark"}}], {}}})", c.members)));
        // A plain hit of 1 follows to show that the modifier is used up; a bonus of 5 that stayed
        // would make it 6.
        Hurt(*Carrier, 1, Attacker);
        EXPECT_EQ(Damage(*Carrier), c.damage + 1) << c.members;
        EXPECT_EQ(Marks(*Attacker), c.marks) << c.members;
    }
}

TEST_F(TriggerEffects, AHitModifierCanShowItsOwnTextInPlaceOfTheNumber) {
    HitWith(LoadEffect(R"({"type": "HitModifierEffect", "_displayDefaultPopup": false,
        "_customPopup": "ui/run/hit-popup", "_customPopupText": "Ouch", "_cameraShakeFX": {"Duration": 0.2}})"),
            10);
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const UIHitPopup* popup : GameUI::Instance().GetComponentsInChildren<UIHitPopup>()) {
            // Popups waiting in the pool are skipped, so the list holds just the texts on display.
            // A default popup would add a second entry.
            if (!popup->AvailableAtPool()) texts.push_back(popup->Text());
        }
        return texts;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("Ouch"));
    EXPECT_TRUE(RunUntil([&] { return shown().empty(); }, 3));
}

TEST_F(TriggerEffects, BothHalvesOfAHitModifierTriggerTogetherAtItsRate) {
    Effect& lucky = LoadEffect(R"({"type": "HitModifierEffect", "_triggerRate": 0.25, "_modifierHitValueAdd": 1,
        "_sourceEffects": [{"_effect": "test/mark"}]})");
    int boosted = 0;
    // A rate of 0.25 over 200 hits gives about 50 boosts. The standard deviation is about 6, so a
    // tolerance of 20 leaves room for chance. One roll has to decide both halves, or the boosts
    // and marks would drift apart.
    for (int i = 0; i < 200; ++i) {
        Carrier->SetHP(100);
        HitWith(lucky);
        boosted += Damage(*Carrier) - 10;
        // Runs a frame after every second hit, so the hits come in pairs within one frame.
        RunFrames(i % 2);
    }
    EXPECT_NEAR(boosted, 50, 20);
    EXPECT_EQ(Marks(*Attacker), boosted);
}

TEST_F(TriggerEffects, AHitModifierThatWaitedInVainSparesTheNextLife) {
    Carrier->AddEffect(LoadEffect(R"({"type": "HitModifierEffect", "_modifierHitValueMult": 5})"), nullptr);
    Carrier->ForceUnspawn();
    // Spawning from the same original must return the pooled object, or the check below would
    // prove nothing. A modifier left from the earlier life would turn the 10 into 50.
    ASSERT_EQ(Carrier, &Spawn(*Carrier->Original()));
    EXPECT_EQ(Hurt(*Carrier, 10).Value, 10);
}

TEST_F(TriggerEffects, AHitTriggerCountsHits) {
    GameCharacter& other = SpawnAlly({2, 0, 0});
    struct Case {
        const char* members;
        std::string_view hits;
        int marks;
    };
    // Seven hits at three per trigger give 2 marks with one hit left over. Pauses longer than the
    // interval restart the count, so just the last two hits of "a-a-aa" add up. A change of source
    // restarts it too, which leaves the final "bb". With a cooldown, the first hit on each side of
    // the pause triggers. Two applications worth 2 triggers each are capped at 3, and the effect
    // is gone once these are spent.
    for (const Case& c :
         {Case{R"("_hitCount": 3)", "aaaaaaa", 2}, Case{R"("_hitCount": 2, "_hitInterval": 0.5)", "a-a-aa", 1},
          Case{R"("_hitCount": 2, "_hitCountSameSource": true)", "ababb", 1},
          Case{R"("_hitCount": 1, "_cooldown": 0.5)", "aaa-aa", 2},
          Case{R"("_hitCount": 1, "_triggerCount": 2, "_maxTriggerCount": 3)", "+aaaaa", 3}}) {
        Carrier->ClearEffects(false);
        Effect& trigger = LoadEffect(fmt::format(
            R"({{"type": "HitTriggerEffect", "_hitTargetEffects": [{{"_effect": "test/mark"}}], {}}})", c.members));
        Carrier->AddEffect(trigger, nullptr);
        // A letter is a hit from that source, "-" a pause of a second, and "+" another application.
        for (const char sign : c.hits) {
            if (sign == '-') RunFor(1);
            if (sign == '+') Carrier->AddEffect(trigger, nullptr);
            if (std::isalpha(sign)) Hurt(*Carrier, 1, sign == 'a' ? Attacker.Get() : &other);
        }
        EXPECT_EQ(Marks(*Carrier), c.marks) << c.members;
        EXPECT_EQ(Carrier->HasEffect(trigger), c.hits[0] != '+') << c.members;
    }
}

TEST_F(TriggerEffects, AnArmedHitTriggerHoldsItsModifiersOnce) {
    GameCharacter& shielded = SpawnDummy({3, 0, 0}, R"({"GameCharacterStats": {"MaxBPBase": 25}})");
    shielded.AddEffect(LoadEffect(R"({"type": "HitTriggerEffect", "_hitCount": 1, "_requireBreakBarrier": true,
        "_hitStatsModifiers": {"AttackPowerAdd": 1}, "_hitSourceEffects": [{"_effect": "test/mark"}]})"),
                       nullptr);
    // The barrier of 25 goes to 15, then 5, and breaks on the third hit. The first hit arms the
    // trigger, which holds its modifier once however many hits follow. The break fires it: the
    // modifier goes and the attacker gets the mark.
    for (const int held : {1, 1, 0}) {
        Hurt(shielded, 10, Attacker);
        EXPECT_EQ(Marks(shielded), held);
        EXPECT_EQ(Marks(*Attacker), 1 - held);
    }
}

TEST_F(TriggerEffects, AnActionTriggerActsAtItsStepOfTheRightActions) {
    GameCharacter& caster =
        SpawnDummy({3, 0, 0}, R"({"GameCharacterStats": {"Actions": ["./Roar"]}, "children": {"Roar":
        {"AbilityAction": {"_usage": "Bonus", "_aimMode": "Self", "_recoveringDuration": 0.1,
                           "_spawns": [{"_animationDuration": 0.5}]}}}})");
    struct Case {
        const char* members;
        int during, after;
    };
    for (const Case& c :
         {Case{R"("_triggerBeforeExecution": true)", 1, 1}, Case{R"("_requireUsage": ["Bonus", "Dash"])", 0, 1},
          Case{R"("_requireUsage": "Dash")", 0, 0}, Case{R"("_requireNotUsage": "Bonus")", 0, 0}}) {
        caster.ClearEffects(false);
        // Lets the same action run again in the next case without waiting for its cooldown.
        caster.DecreaseCooldown(100);
        caster.AddEffect(
            LoadEffect(fmt::format(
                R"({{"type": "ActionTriggerEffect", "_sourceEffects": [{{"_effect": "test/mark"}}], {}}})", c.members)),
            nullptr);
        caster.ExecuteAction(*caster.Stats().Actions.at(0), caster.PositionFront());
        ASSERT_TRUE(RunUntil([&] { return caster.IsExecutingAction(); }));
        EXPECT_EQ(Marks(caster), c.during) << c.members;
        // Outlasts the 0.5 of animation and 0.1 of recovery, so a trigger that acts after the
        // action has had its turn.
        RunFor(1);
        EXPECT_EQ(Marks(caster), c.after) << c.members;
    }
}

TEST_F(TriggerEffects, AnAutoTriggerRepeatsUntilItExpires) {
    // With a warm-up of -1 the trigger acts at 0, 1 and 2 seconds, which makes 3 marks; with 1 it
    // acts at 1 and 2. The next would come at 3, after the duration of 2.5. The format string is a
    // runtime value, hence fmt::runtime.
    const char* text =
        R"({{"type": "AutoTriggerEffect", "_duration": 2.5, "_interval": 1, "_warmUp": {}, "{}": [{{"_effect": "test/mark"}}]}})";
    Carrier->AddEffect(LoadEffect(fmt::format(fmt::runtime(text), -1, "_targetEffects")), Attacker);
    Carrier->AddEffect(LoadEffect(fmt::format(fmt::runtime(text), 1, "_sourceEffects")), Attacker);
    EXPECT_EQ(Marks(*Carrier), 1);
    RunFor(5);
    EXPECT_EQ(Marks(*Carrier), 3);
    EXPECT_EQ(Marks(*Attacker), 2);
}

TEST_F(TriggerEffects, APreKillTriggerSavesItsCarrierOnceAndCanBeGivenAgain) {
    Effect& lastStand = LoadEffect(R"({"type": "PreKillTriggerEffect", "_cancelKill": true,
        "_hitSourceEffects": [{"_effect": "test/mark"}], "_hitTargetEffects": [{"_effect": {"type": "StatsEffect",
        "_duration": "Infinity", "_useModifierIntensityFactor": true, "_statsModifiers": {"MaxHPAdd": 20}}}]})");
    // The roles are swapped here: the attacker carries the effect and the carrier deals the deadly
    // hit, so the marks gather on the carrier. Each save uses the effect up, and it has to be
    // added again for the next round.
    for (int round = 1; round <= 2; ++round) {
        Attacker->AddEffect(lastStand, nullptr);
        Hurt(*Attacker, 500, Carrier);
        RunFor(0.5);
        EXPECT_TRUE(Attacker->IsAlive());
        EXPECT_EQ(Attacker->HP(), 20);
        EXPECT_FALSE(Attacker->HasEffect(lastStand));
        EXPECT_EQ(Marks(*Carrier), round);
    }
    Kill(*Attacker);
}

TEST_F(TriggerEffects, LifestealHealsOnlyOnAKillAndUpToItsCap) {
    Effect& lifesteal =
        LoadEffect(R"({"type": "LifestealEffect", "_targetMaxHPRatio": 0.2, "_sourceMaxHPMaxRatio": 0.15})");
    Attacker->SetHP(50);
    // The hit of 99 leaves the target at 1, so nothing is healed. The next one kills: 0.2 of the
    // target's 100 would be 20, but the cap of 0.15 allows 15, so 50 becomes 65.
    HitWith(lifesteal, 99);
    EXPECT_EQ(Attacker->HP(), 50);
    HitWith(lifesteal, 1);
    EXPECT_EQ(Attacker->HP(), 65);
}

TEST_F(TriggerEffects, AProjectileEffectFiresAtAWeakenedTargetAndCanSpareIt) {
    GameCharacter& bystander = SpawnDummy({1, 0, 0});
    Effect& burst = LoadEffect(fmt::format(
        R"({{"type": "ProjectileEffect", "_hpBelowPercent": 0.3, "_ignoreTarget": true,
        "_projectiles": [{{"Projectile": "{}"}}]}})",
        Define(R"({"base": "test/stationary", "StationaryProjectile": {"_spawnPosition": "TargetDistance"}})")));
    // After 69 the target has 31 left, just above the limit. One more brings it to exactly 0.3,
    // which counts as below. The projectile then hurts the bystander for 10 and leaves the target
    // at 30.
    HitWith(burst, 69);
    RunFor(0.3);
    EXPECT_EQ(Damage(bystander), 0);
    HitWith(burst, 1);
    RunFor(0.3);
    EXPECT_EQ(Damage(bystander), 10);
    EXPECT_EQ(Carrier->HP(), 30);
}

}  // namespace
