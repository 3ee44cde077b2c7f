/*
 * Plays abilities, weapon attacks and combos in a running game and checks their timing, aim,
 * effects and what they leave behind. A test describes its characters in short JSON texts, starts
 * an action, lets the game run for some seconds or until a step is reached, and then reads the
 * state. Durations are compared within Slack, since the game advances in frames. Tests that spawn
 * characters in a loop remove them at the end of a turn, so that the next one starts without them.
 */
#include <map>

#include "game/characters/actions/AttackAction.h"
#include "game/characters/actions/ComboAction.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/Effect.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;
using enum ActionStep;

namespace {

// Gives the caster a child that its spawns can name as "./Shot". The text ends in a comma because
// more keys follow it in the caster's JSON.
constexpr const char* Orb = R"("children": {"Shot": {"base": "projectiles/hostile/orb"}},)";

class AbilityTest : public ActionTest {
protected:
    // Counts active nodes only, so a projectile that stays under the parent after it was switched
    // off is left out.
    static int ShotsInFlight() {
        return static_cast<int>(
            std::ranges::count_if(Game::Instance().ProjectilesTransform().Children(), &Node::IsActiveSelf));
    }
    /// Seconds until so many shots fly.
    float TimeUntilShots(int count) {
        // Measures from the call, not from the cast, so two calls in a row give the gap between
        // shots. Earlier shots must still be flying, as the count is of those in the air together.
        // After 3 seconds the wait fails.
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return ShotsInFlight() >= count; }, 3));
        return Time::Now() - start;
    }
};

TEST_F(AbilityTest, ItCastsFiresItsStepsRecoversAndCoolsDownOnTime) {
    GameCharacter& caster =
        SpawnDummy({0, 0, -6}, CasterText(R"("_aimMode": "Position", "_castTime": 0.5, "_recoveringDuration": 0.3,
        "_cooldownDurationMinMax": 2, "_statsModifiers": {"ResistInterruption": true},
        "_spawns": [{"_count": 2, "_animationDuration": 0.2, "_delay": 0.1, "_projectileGroups": [{"Projectile": "./Shot"}]}])",
                                          Orb));
    AbilityAction& ability = AbilityOf(caster);
    ASSERT_TRUE(caster.ExecuteAction(ability, Vec3()));
    // The cast of 0.5 and the wind-up of 0.2 make 0.7. The step's delay of 0.1 comes after its
    // shot, so it counts only towards the second one: 0.1 and another wind-up of 0.2 make the 0.3
    // below.
    EXPECT_NEAR(ability.EvaluateReachTargetTime(true), 0.7f, 1e-4f);

    EXPECT_NEAR(TimeUntilShots(1), 0.7f, Slack);
    EXPECT_TRUE(caster.Stats().IsResistingInterruption());
    EXPECT_NEAR(TimeUntilShots(2), 0.3f, Slack);

    ASSERT_TRUE(RunUntilStep(ability, Recovering));
    const float end = Time::Now();
    EXPECT_FALSE(caster.Stats().IsResistingInterruption());
    ASSERT_TRUE(RunUntilStep(ability, None));
    EXPECT_NEAR(Time::Now() - end, 0.3f, Slack);
    // The cooldown of 2 is measured from the end of the steps, so the recovery of 0.3 passes
    // within it and is not added to it.
    ASSERT_TRUE(RunUntil([&] { return caster.ExecuteAction(ability, Vec3()); }));
    EXPECT_NEAR(Time::Now() - end, 2, Slack);
}

TEST_F(AbilityTest, OnlyACastWithASecondLeftCanBePushedBack) {
    GameCharacter& caster = SpawnDummy({}, CasterText(R"("_aimMode": "Self", "_castTime": 3)"));
    AbilityAction& ability = AbilityOf(caster);
    caster.ExecuteAction(ability, Forward);
    RunFor(1.5);
    // After 1.5 of 3 seconds, 1.5 are left, and the push takes the cast back to 0.5. Two seconds
    // later it stands at 2.5 with only half a second left, so the same push changes nothing.
    ability.DelayCast(1);
    EXPECT_NEAR(ability.CurrentCastTime(), 0.5f, Slack);
    RunFor(2);
    ability.DelayCast(1);
    EXPECT_NEAR(ability.CurrentCastTime(), 2.5f, Slack);
}

TEST_F(AbilityTest, SelfEffectsComeBeforeOrAfterTheSteps) {
    GameCharacter& caster = SpawnDummy({}, CasterText(R"("_aimMode": "Self", "_spawns": [{"_animationDuration": 0.3}],
        "_selfEffects": [
          {"_effect": {"type": "StatsEffect", "_noConditionsRequired": true, "_statsModifiers": {"Cloaked": true}}},
          {"_effect": {"type": "StatsEffect", "_noConditionsRequired": true, "_beforeHit": true,
                       "_statsModifiers": {"Immortality": true}}}])"));
    caster.ExecuteAction(AbilityOf(caster), Vec3());
    ASSERT_TRUE(RunUntilStep(AbilityOf(caster), Executing));
    // Only the effect marked `_beforeHit` is there while the steps run. The other one has to wait
    // until they are over, which is why the cloak is checked again at Recovering.
    EXPECT_TRUE(caster.Stats().IsImmortal());
    EXPECT_FALSE(caster.Stats().IsCloaked());
    ASSERT_TRUE(RunUntilStep(AbilityOf(caster), Recovering));
    EXPECT_TRUE(caster.Stats().IsCloaked());
}

TEST_F(AbilityTest, EndingAtAnyMomentLeavesNothingBehind) {
    GameCharacter& original = Load<GameCharacter>(R"({"base": "test/Enemy",
        "GameCharacterStats": {"Actions": ["./Ability"]},
        "children": {
          "Model": {"GameCharacterFX": {"_projectilePositionTransform": ".", "_deathFXType": "Medium"}},
          "Ability": {"children": {"Stone": {"active": false}}, "AbilityAction": {
            "_aimMode": "Position", "_castTime": 0.2, "_recoveringDuration": 0.2, "_holdWeaponFXOriginal": "./Stone",
            "_cursorShapeType": "Circle", "_radius": 1, "_dangerDisplay": "Physical", "_statsModifiers": {"Cloaked": true},
            "_movement": {"type": "JumpMovement", "_delay": 0.1, "_duration": 0.4},
            "_spawns": [{"_animationDuration": -1, "_delay": 0.2}]}}}})");

    // Three ways to end it from outside: the first leaves the caster alive, while the other two
    // take it out of the game, so they also go through the respawn below.
    const std::map<std::string, std::function<void(GameCharacter&)>> endings{
        {"interrupted", [](GameCharacter& c) { c.InterruptAction(true); }},
        {"killed", [](GameCharacter& c) { Hurt(c, 1000); }},
        {"removed", [](GameCharacter& c) { c.ForceUnspawn(); }},
    };
    // Casting, waiting to take off, in the air, landing, following through, recovering.
    for (const double moment : {0.1, 0.27, 0.5, 0.7, 0.8, 0.95}) {
        for (const auto& [name, end] : endings) {
            SCOPED_TRACE(fmt::format("{} after {} s", name, moment));
            GameCharacter* caster = &Spawn(original);
            caster->ExecuteAction(AbilityOf(*caster), Forward * 4.f);
            RunFor(moment);
            end(*caster);
            // Longer than the ability's 1.1 seconds, so whatever still shows afterwards was left
            // behind and is not merely unfinished.
            RunFor(2);
            EXPECT_THAT(Shown<AbilityCursor>(), testing::IsEmpty());

            // Whatever a dead one kept would show in its next life.
            if (!caster->IsAlive()) {
                // The spawn must return the very same object, or the checks that follow would look
                // at a fresh character and prove nothing.
                ASSERT_EQ(&Spawn(original), caster);
                EXPECT_EQ(AbilityOf(*caster).CurrentCastTime(), 0);
                RunFrames(5);
                // The new life begins at the origin. A jump left over from the last one would
                // carry it towards the old target within these frames.
                EXPECT_THAT(caster->PositionCenter(), IsNear(Vec3(), 0.3f));
            }
            const GameCharacterStats& stats = caster->Stats();
            EXPECT_FALSE(stats.IsCloaked() || stats.IsFlying() || stats.IsImmortal() || stats.IsPassingCharacter());
            EXPECT_EQ(AbilityOf(*caster).Step(), None);
            EXPECT_NEAR(GameCharacterFX::From(caster)->ModifierAltitude(), 0, 1e-4f);
            EXPECT_FALSE(CharacterAnimation::From(caster)->IsProceduralAnimationsPaused());
            EXPECT_FALSE(caster->GetNode().FindDescendant("Stone(Clone)")->IsActiveSelf());
            caster->ForceUnspawn();
        }
    }
}

TEST_F(AbilityTest, AListenerThatEndsItAsItBeginsLeavesNoModifier) {
    GameCharacter& caster = SpawnDummy({}, CasterText(R"("_aimMode": "Self", "_statsModifiers": {"Cloaked": true},
        "_spawns": [{"_projectileGroups": [{"Projectile": "./Shot"}]}])",
                                                      Orb));
    // Interrupts from within the notification, while the ability is still entering Executing, so
    // whatever would follow the notification must notice that it has ended.
    caster.ActionStepChanged.Add([](GameCharacter& self, GameCharacterAction& action, ActionStep) {
        if (action.Step() == Executing) self.InterruptAction(true);
    });
    caster.ExecuteAction(AbilityOf(caster), Forward);
    RunFor(0.3);
    EXPECT_EQ(AbilityOf(caster).Step(), Recovering);
    // Compares the modifier itself with 0, so one that was removed without having been added fails
    // as well as one that stayed.
    EXPECT_EQ(caster.Stats().ModifierCloaked, 0);
    EXPECT_EQ(ShotsInFlight(), 0);
}

TEST_F(AbilityTest, TheShippedBasesHitWhoStaysAndMissWhoStepsAside) {
    for (const auto& [base, distance] : {std::pair{"bite", 1.5f}, {"shoot", 5}, {"jump", 5}, {"charge", 5}}) {
        for (const bool stepsAside : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", base, stepsAside ? "stepping aside" : "staying"));
            GameCharacter& victim = SpawnAlly({0, 0, distance - 4});
            GameCharacter& caster =
                SpawnDummy({0, 0, -4}, CasterText("", fmt::format(R"("base": "abilities/{}",)", base)));
            RunFor(0.3);
            ASSERT_TRUE(caster.ExecuteAction(AbilityOf(caster), victim));
            ASSERT_TRUE(RunUntilStep(AbilityOf(caster), Executing));
            // Moved only once the ability is executing, so it has already started against the old
            // place, and 2.5 to the side has to be enough to escape.
            if (stepsAside) victim.SetPositionCenter(victim.PositionCenter() + Right * 2.5f);
            RunFor(2);
            // Full health is expected exactly when the victim stepped aside, so one line checks
            // both the hit and the miss.
            EXPECT_EQ(victim.HP() == victim.Stats().ActualMaxHP(), stepsAside);
            victim.ForceUnspawn();
            caster.ForceUnspawn();
            RunFor(3);
        }
    }
}

TEST_F(AbilityTest, AWeaponAttackIsPacedByTheSheet) {
    GameCharacter& target = SpawnAlly({0, 0, 7});
    GameCharacter& shooter = SpawnDummy({0, 0, -7}, R"({"GameCharacter": {"AttackAction": "./Attack"},
        "GameCharacterStats": {"AttackRange": 15, "AttackAnimationDuration": 0.2, "AttackDelay": 0.3},
        "children": {"Attack": {"AttackAction": {"SpawnCount": 3, "SpawnDelay": 0.2, "ProjectileGroup": {"Projectile": "./Shot"}},
          "children": {"Shot": {"base": "projectiles/hostile/orb"}}}}})");
    RunFor(0.3);

    shooter.Attack(target);
    RunFor(0.1);
    // Walking to where it already stands gives up the attack 0.1 into its wind-up of 0.2, before
    // any shot.
    shooter.MoveTo(shooter.PositionCenter(), false);
    RunFrames(2);
    EXPECT_TRUE(shooter.IsAttackReady()) << "A wind-up that was given up costs nothing.";

    shooter.Attack(target);
    ASSERT_TRUE(RunUntilStep(*shooter.AttackAction, Executing));
    EXPECT_NEAR(TimeUntilShots(1), 0.2f, Slack);
    // SpawnDelay spans the whole volley: the third shot comes 0.2 after the first, not 0.4.
    // AttackDelay then counts from the last shot, so its full 0.3 is left here.
    EXPECT_NEAR(TimeUntilShots(3), 0.2f, Slack);
    EXPECT_NEAR(shooter.AttackAction->CooldownTimeLeft(), 0.3f, Slack);

    shooter.AttackAction->Type = AttackType::Repeater;
    // A repeater is rated by AttackDelay alone: the divisor is 0.3, without the wind-up of 0.2.
    EXPECT_FLOAT_EQ(shooter.AttackAction->GetDPS(shooter.Stats()), 10 / 0.3f);
    shooter.AttackAction->Type = AttackType::Shotgun;
    EXPECT_FLOAT_EQ(shooter.AttackAction->GetDPS(shooter.Stats()), 40);
}

TEST_F(AbilityTest, AComboRunsItsPartsInTurnOnOneCooldownAndStartsOverWhenLeftWaiting) {
    GameCharacter& caster =
        SpawnDummy({}, R"({"GameCharacterStats": {"Actions": ["./Combo"], "CooldownReduction": 0.25},
        "children": {
          "Combo": {"ComboAction": {"_actions": ["../A", "../B"], "_timeOut": 1}},
          "A": {"AbilityAction": {"_aimMode": "Self", "_cooldownDurationMinMax": 2, "_recoveringDuration": 0.2}},
          "B": {"AbilityAction": {"_aimMode": "Self", "_cooldownDurationMinMax": 6, "_recoveringDuration": 0.2}}}})");
    ComboAction& combo = *caster.GetComponentInChildren<ComboAction>();
    // The combo hands over to one of its parts, so the current action right after the start is
    // that part. Returns its name once it has finished.
    const auto runNext = [&] {
        EXPECT_TRUE(caster.ExecuteAction(combo, Forward));
        const GameCharacterAction& part = *caster.CurrentAction();
        EXPECT_TRUE(RunUntilStep(part, None));
        return part.GetNode().Name();
    };

    EXPECT_EQ(runNext(), "A");
    // Between two parts an infinite weight puts the combo ahead of any action with a finite one.
    EXPECT_EQ(combo.DecisionWeight(), Infinity);
    EXPECT_EQ(runNext(), "B");
    // The combo takes the cooldown of the part it ended with: B's 6 less a quarter is 4.5. A's own
    // cooldown did not hold up B.
    EXPECT_NEAR(combo.CooldownTimeLeft(), 4.5f, Slack);
    EXPECT_FALSE(caster.ExecuteAction(combo, Forward));

    combo.DecreaseCooldown(4.5f);
    RunFrames();
    EXPECT_EQ(runNext(), "A");
    RunFor(1.1);
    EXPECT_EQ(combo.Current().GetNode().Name(), "A");
    // Left alone for the time-out of 1 second, the combo goes back to A and takes A's cooldown, 2
    // less a quarter, which is 1.5. A tenth of a second of it has passed.
    EXPECT_NEAR(combo.CooldownTimeLeft(), 1.4f, Slack);
}

TEST_F(AbilityTest, APredictedAimLeadsARunnerByItsReachTimeUpToTwentyDegrees) {
    // The runner covers 3 units a second, so a wind-up of 0.5 leads it by 1.5, about ten degrees
    // seen from 8 away. A wind-up of 1.5 would need 4.5, nearly thirty degrees, and then the aim
    // stays on the runner without any lead.
    for (const auto& [windUp, lead] : {std::pair{0.5f, 1.5f}, {1.5f, 0.f}}) {
        GameCharacter& runner = SpawnAlly({-4, 0, 4});
        GameCharacter& caster = SpawnDummy({-2, 0, -4}, CasterText(fmt::format(R"("_aimMode": "Position",
            "_aimPredictPosition": true, "_spawns": [{{"_animationDuration": {}}}])",
                                                                               windUp)));
        runner.MoveTo({5, 0, 4}, true);
        RunFor(0.6);
        ASSERT_TRUE(caster.ExecuteAction(AbilityOf(caster), runner));
        ASSERT_TRUE(RunUntilStep(AbilityOf(caster), Executing));
        EXPECT_THAT(AbilityOf(caster).TargetPosition(), IsNear(runner.PositionCenter() + Right * lead, 0.1f));
        runner.ForceUnspawn();
        caster.ForceUnspawn();
    }
}

TEST_F(AbilityTest, AScatteredAimLiesInItsRingAndClearOfObstacles) {
    // The obstacles fill the four left columns of the middle three rows. The target stands in the
    // middle of the room, so the left part of the ring around it is blocked.
    LoadRoom({"....^....", ".........", ".........", "oooo.....", "oooo.....", "oooo.....", ".........", ".........",
              "....@...."});
    GameCharacter& target = SpawnAlly();
    GameCharacter& caster = SpawnDummy({0, 0, -4}, CasterText(R"("_aimMode": "Position", "_recoveringDuration": 0,
        "_aimRandomRadius": [1, 1.4], "_aimAvoidObstacles": true)"));
    RunFor(0.3);
    // The aim is random, so one draw could pass by luck.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(caster.ExecuteAction(AbilityOf(caster), target));
        ASSERT_TRUE(RunUntilStep(AbilityOf(caster), None));
        const Vec3 aim = AbilityOf(caster).TargetPosition();
        // The target is at the origin, so the length of the aim is its distance from the target.
        // The ring from 1 to 1.4 is 1.2 give or take 0.2, with a little room for rounding.
        EXPECT_NEAR(Length(aim), 1.2f, 0.201f);
        EXPECT_GT(aim.x, -0.35f);
    }
}

TEST_F(AbilityTest, ATargetMustCarryTheRequiredTagsAndNoForbiddenOne) {
    GameCharacter& target = SpawnAlly({0, 0, 3});
    GameCharacter& caster = SpawnDummy({}, CasterText(R"("_requiredTagsOnTarget": {"_tags": ["effects/tags/water"]},
        "_forbiddenTagsOnTarget": {"_tags": ["effects/tags/restraint"]})"));
    RunFor(0.3);
    EXPECT_FALSE(caster.CanExecuteAction(AbilityOf(caster), target));
    // The effects add up: in the second turn the target still carries water, so the refusal is due
    // to the forbidden tag alone.
    for (const auto& [tag, isTarget] : {std::pair{"water", true}, {"restraint", false}}) {
        target.AddEffect(Load<Effect>(fmt::format(R"({{"type": "StatsEffect", "_noConditionsRequired": true,
            "_tags": ["effects/tags/{}"]}})",
                                                  tag)),
                         nullptr);
        EXPECT_EQ(caster.CanExecuteAction(AbilityOf(caster), target), isTarget) << tag;
    }
}

TEST_F(AbilityTest, ItsModeDecidesWhetherAWalkOrTheCasterItselfCanEndIt) {
    for (const std::string mode : {"None", "Manual", "OnMove"}) {
        GameCharacter& caster = SpawnDummy({}, CasterText(fmt::format(R"("_aimMode": "Self", "_interruptionMode": "{}",
            "_spawns": [{{"_animationDuration": 1}}])",
                                                                      mode)));
        caster.ExecuteAction(AbilityOf(caster), Forward);
        ASSERT_TRUE(RunUntilStep(AbilityOf(caster), Executing));
        caster.MoveTo(Right, false);
        // The walk ends only OnMove. The caster's own interruption afterwards ends Manual too,
        // which leaves None as the one mode that withstands both.
        EXPECT_EQ(caster.IsExecutingAction(), mode != "OnMove") << mode;
        caster.SelfInterruptAction();
        EXPECT_EQ(caster.IsExecutingAction(), mode == "None") << mode;
        caster.ForceUnspawn();
    }
}

TEST_F(AbilityTest, AMonsterStepsInsideItsRangeToShootInADirectionAndThePlayerDoesNot) {
    const auto text = [](int range) {
        return CasterText(fmt::format(R"("_aimMode": "Direction", "_range": [0, {}], "_lineOfSightConstraint": "None",
            "_spawns": [{{"_animationDuration": 0.2}}])",
                                      range));
    };
    // Two short of its range, or half of it when that is more. The body's radius of 0.3 counts as range.
    for (const auto [range, reach] : {std::pair{6, 4.3f}, std::pair{3, 1.65f}}) {
        GameCharacter& monster = SpawnDummy({0, 0, -5}, text(range));
        GameCharacter& player = SpawnPlayer({0, 0, 5});
        RunFor(0.3);
        AbilityAction& ability = AbilityOf(monster);
        ASSERT_TRUE(monster.ExecuteAction(ability, player));
        ASSERT_TRUE(RunUntilStep(ability, Executing)) << range;
        // It looks again every tenth of a second, so it may come one stride nearer than it must.
        EXPECT_LE(monster.DistanceTo(player), reach) << range;
        EXPECT_GT(monster.DistanceTo(player), reach - 0.35f) << range;
        monster.ForceUnspawn();
        player.ForceUnspawn();
        RunFrames();
    }

    // The same ability as in the first turn, now held by the player. A monster would walk on to
    // 4.3 before it shoots.
    GameCharacter& player = SpawnPlayer({0, 0, -3}, text(6));
    GameCharacter& monster = SpawnDummy({0, 0, 3});
    monster.BreakStealth();
    AbilityAction& ability = AbilityOf(player);
    ASSERT_TRUE(player.ExecuteAction(ability, monster));
    RunFrames(2);
    EXPECT_EQ(ability.Step(), Executing) << "5.4 from its target, the player is within its full range of 6.3";
}

TEST_F(AbilityTest, ADangerWithoutACastIsShownForItsWholeWindUp) {
    GameCharacter& caster = SpawnDummy({}, CasterText(R"("_aimMode": "Self", "_cursorShapeType": "Circle", "_radius": 1,
        "_dangerDisplay": "Physical", "_spawns": [{"_animationDuration": 0.5}])"));
    caster.ExecuteAction(AbilityOf(caster), Forward);
    ASSERT_TRUE(RunUntilStep(AbilityOf(caster), Executing));
    // Late in the wind-up of 0.5 but before its end, so a cursor that vanished early would be
    // missed here.
    RunFor(0.4);
    ASSERT_EQ(Shown<AbilityCursor>().size(), 1u);
    EXPECT_FLOAT_EQ(Shown<AbilityCursor>()[0]->DangerDuration, 0.5f);
}

}  // namespace
