/*
 * Checks how touch input becomes action: the stick, automatic and tapped attacks, dashes, and
 * abilities that are held, aimed and released. The tests call PlayerInput as the controls would,
 * run frames, and look at the hero, the targets' health and the cursors on show. A move direction
 * of Vec2() is a thumb resting on the stick, while nullopt is no thumb at all, and automatic fire
 * depends on that difference. A dash or ability asked for during another action is kept and
 * carried out later, so a false return does not always mean that nothing will happen.
 */
#include "game/characters/actions/AttackAction.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/Effect.h"
#include "game/run/GameCamera.h"
#include "game/ui/cursors/AttackCursor.h"
#include "game/ui/cursors/PlayerCursor.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

class PlayerInputTest : public ActionTest {
protected:
    static bool IsHurt(const GameCharacter& character) { return character.HP() < character.Stats().ActualMaxHP(); }

    /// A hero whose dash is free, and who has a second ability with those fields. It holds a "Stone" in its hand
    /// while it aims, if the ability is told to show it.
    AbilityAction& SpawnHeroWithAbility(std::string_view fields) {
        // The text passes through fmt, so a literal brace is doubled and the fields land inside
        // the AbilityAction object. The dash comes first in Actions, which makes the ability
        // number 1 for HoldAbility.
        Hero = Spawn(Load<GameCharacter>(fmt::format(R"({{"base": "player/vorbex",
            "GameCharacterStats": {{"Actions": ["./Dash", "./Ability"], "MaxSPBase": 9}},
            "children": {{"Model": {{"GameCharacterFX": {{"_projectilePositionTransform": "."}}}},
              "Ability": {{"children": {{"Stone": {{"active": false}}}}, "AbilityAction": {{{}}}}}}}}})",
                                                     fields)));
        Controls = Hero->GetComponent<PlayerInput>();
        // Without this he would shoot at targets by himself and disturb what the ability tests
        // measure.
        Controls->AutoAttack = false;
        // Taken from the spawned hero and not from the loaded template, so its step and target are
        // those of the running action.
        return *Hero->GetNode().Find("Ability")->GetComponent<AbilityAction>();
    }
};

TEST_F(PlayerInputTest, TheJoystickWalksAsTheCameraSeesItAndStopsDead) {
    GameCharacter& hero = SpawnHero();
    GameCamera::Instance().SetYaw(90);
    // The dead zone ends between 0.29 and 0.31: the first moves nothing, the second walks.
    Controls->SetMoveDirection(Vec2(0, 0.29f));
    RunFor(0.2);
    EXPECT_THAT(hero.PositionCenter(), IsNear(Vec3(), 0.001f));

    Controls->SetMoveDirection(Vec2(0, 0.31f));
    RunFor(0.5);
    Controls->SetMoveDirection(std::nullopt);
    const Vec3 stop = hero.PositionCenter();
    // The stick points up, yet with the camera turned by 90 degrees that is the world's right.
    // Half a second covers about 3.25 units.
    EXPECT_THAT(stop, IsNear(Right * 3.25f, 0.25f));
    RunFor(0.2);
    EXPECT_THAT(hero.PositionCenter(), IsNear(stop, 0.001f));
}

TEST_F(PlayerInputTest, ItFiresByItselfOnlyWhileTheThumbIsOffTheStick) {
    SpawnHero();
    Controls->SetMoveDirection(Vec2());
    GameCharacter& enemy = SpawnTarget({0, 0, -3});
    int hits = 0;
    enemy.PostHit.Add([&](auto&&...) { ++hits; });
    RunFor(1);
    EXPECT_EQ(hits, 0);

    Controls->SetMoveDirection(std::nullopt);
    EXPECT_TRUE(RunUntil([&] { return hits == 1; }, 0.35));
    RunFor(3.2);
    // One hit came above and six more follow in 3.2 s, roughly one every half second.
    EXPECT_EQ(hits, 7);
    ASSERT_EQ(Shown<AttackCursor>().size(), 1u);
    EXPECT_THAT(Shown<AttackCursor>()[0]->GetNode().Position(), IsNear(enemy.PositionCenter(), 0.02f));
    EXPECT_FALSE(Shown<AttackCursor>()[0]->Manual());

    Hurt(enemy, 100000, Hero);
    // The target is dropped as it dies, and the cursor goes with it in the same call, without a
    // frame in between.
    EXPECT_EQ(Controls->AttackCharacter(), nullptr);
    EXPECT_THAT(Shown<AttackCursor>(), testing::IsEmpty());
}

TEST_F(PlayerInputTest, TheBestTargetIsTheOneThatAHitKillsElseTheNearestInPlainSight) {
    // The X stands at x = -1, between the hero and the target at x = -2. That target is the
    // nearest of the three but out of sight, and the ally at x = 1 is no target.
    LoadRoom({"....^....", ".........", ".........", ".........", "...X.....", ".........", ".........", ".........",
              "....@...."});
    SpawnHero();
    Controls->SetMoveDirection(Vec2());
    SpawnAlly({1, 0, 0});
    SpawnTarget({-2, 0, 0});
    GameCharacter& near = SpawnTarget({0, 0, 3});
    GameCharacter& far = SpawnTarget({3, 0, -3}, 100);
    RunFor(0.3);
    EXPECT_EQ(Controls->GetBestTargetCharacter(), &near);
    // Leaves 50 of 100 HP, which a hit does not finish, so the nearer target stays the best. One
    // point less, at 49, a hit would kill, and that outweighs the distance.
    Hurt(far, 50);
    EXPECT_EQ(Controls->GetBestTargetCharacter(), &near);
    Hurt(far, 1);
    EXPECT_EQ(Controls->GetBestTargetCharacter(), &far);
}

TEST_F(PlayerInputTest, ATapFiresWithAThumbOnTheStickAndTakesATargetBeyondReach) {
    SpawnHero({0, 0, -6});
    GameCharacter& enemy = SpawnTarget({0, 0, 6});
    RunFor(1);
    // The enemy is 12 away, too far to be picked automatically. The tap takes it all the same, and
    // the shot follows once it is moved to a distance of 6.
    EXPECT_EQ(Controls->AttackCharacter(), nullptr);
    Controls->SetMoveDirection(Vec2());
    Controls->ManualAttack();
    EXPECT_EQ(Controls->AttackCharacter(), &enemy);
    EXPECT_TRUE(Shown<AttackCursor>().at(0)->Manual());

    enemy.SetPositionCenter({});
    EXPECT_TRUE(RunUntil([&] { return IsHurt(enemy); }, 1));
}

TEST_F(PlayerInputTest, ADashBreaksRestraintsStrikesWhatItPassesAndCostsTheStamina) {
    GameCharacter& hero = SpawnHero({}, R"("PlayerInfo": {"_chargePower": 80},)");
    Controls->AutoAttack = false;
    // The dash should deal 80 * 10 = 800 damage, which the check on the enemy's lost health allows
    // to vary by 100.
    Info->SetModifierChargePowerMult(10);
    GameCharacter& enemy = SpawnTarget({0, 0, -2});
    Effect& web = Load<Effect>(R"({"type": "StatsEffect", "_noConditionsRequired": true,
        "_tags": ["effects/tags/restraint"], "_statsModifiers": {"MovementSpeedAddP": -0.9}})");
    hero.AddEffect(web, nullptr);
    std::vector<bool> failures;
    Controls->DashExecuted.Add([&](PlayerInput&, bool failed) { failures.push_back(failed); });

    // Just the direction of the swipe counts: a vector 0.2 long still carries the hero the full 4
    // units, through the enemy at z = -2.
    EXPECT_TRUE(Controls->ExecuteDash({0, -0.2f}, false));
    EXPECT_FALSE(hero.HasEffect(web));
    RunFor(0.4);
    EXPECT_THAT(hero.PositionCenter(), IsNear(Forward * -4.f, 0.15f));
    EXPECT_TRUE(hero.CanWalk());
    EXPECT_NEAR(10000 - enemy.HP(), 800, 100);

    // The first dash used up the stamina. This refusal is final and is announced with failed =
    // true, unlike a swipe that waits for its turn.
    EXPECT_FALSE(Controls->ExecuteDash({0, 1}, false));
    EXPECT_THAT(failures, testing::ElementsAre(false, true));
}

TEST_F(PlayerInputTest, ASwipeDuringADashOrAnAbilityWaitsForItsEnd) {
    AbilityAction& ability = SpawnHeroWithAbility(R"("_aimMode": "Self", "_recoveringDuration": 0.1,
        "_spawns": [{"_animationDuration": 0.3}])");
    int dashes = 0;
    Controls->DashExecuted.Add([&](PlayerInput&, bool) { ++dashes; });

    Controls->ExecuteDash({0, 1}, true);
    RunFrames(3);
    // False because the first dash is still running, but the swipe is kept. One dash of 4 forward
    // and one of 4 to the right end at (4, 0, 4).
    EXPECT_FALSE(Controls->ExecuteDash({1, 0}, true));
    RunFor(1);
    EXPECT_THAT(Hero->PositionCenter(), IsNear(Vec3(4, 0, 4), 0.3f));

    Hero->ExecuteAction(ability, Vec3());
    ASSERT_TRUE(RunUntilStep(ability, ActionStep::Executing));
    EXPECT_FALSE(Controls->ExecuteDash({-1, 0}, true));
    // The waiting swipe is not announced yet. The count reaches 3 when the ability has ended and
    // the dash takes the hero from x = 4 back to 0.
    EXPECT_EQ(dashes, 2);
    RunFor(1);
    EXPECT_EQ(dashes, 3);
    EXPECT_THAT(Hero->PositionCenter(), IsNear(Vec3(0, 0, 4), 0.3f));
}

TEST_F(PlayerInputTest, AHeldAbilityAimsWithAssistanceAndLeavesNoCursorWhenCancelled) {
    AbilityAction& ability =
        SpawnHeroWithAbility(R"("_aimMode": "Position", "_range": [0, 5], "_cursorShapeType": "Circle",
        "_radius": 1, "_holdWeaponFXOriginal": "./Stone", "_spawns": [{"_animationDuration": 0.2}])");
    // The hand holds a copy of the stone, so the test follows that clone and not the inactive
    // original under the ability.
    const Node& stone = *Hero->GetNode().FindDescendant("Stone(Clone)");
    SpawnTarget({0, 0, 2});
    GameCharacter& weakest = SpawnTarget({-4, 0, 0}, 500);
    RunFor(0.3);

    Controls->HoldAbility(1);
    RunFrames(2);
    // No aim has been given yet, so the assistance chooses: the target with 500 HP at distance 4
    // goes before the stronger one at distance 2.
    EXPECT_THAT(Shown<AbilityCursor>().at(0)->GetNode().Position(), IsNear(weakest.PositionCenter(), 0.01f));
    EXPECT_TRUE(stone.IsActiveSelf());
    Controls->SetAbilityAim({0.5f, 0}, true);
    RunFrames();
    EXPECT_EQ(Shown<AbilityCursor>().at(0)->DisplayState(), AbilityCursorDisplayState::Unavailable);
    Controls->CancelAbility();
    RunFrames();
    EXPECT_THAT(Shown<AbilityCursor>(), testing::IsEmpty());
    EXPECT_FALSE(stone.IsActiveSelf());

    Controls->HoldAbility(1);
    Controls->SetAbilityAim({0, -1}, false);
    RunFrames(2);
    Controls->ReleaseAbility();
    ASSERT_TRUE(RunUntilStep(ability, ActionStep::Executing));
    // The aim that was set replaces the assistance: full deflection downwards puts the target 5.3
    // away along -z, where no enemy stands.
    EXPECT_THAT(ability.TargetPosition(), IsNear(Forward * -5.3f, 0.01f));
    EXPECT_THAT(Shown<AbilityCursor>(), testing::IsEmpty());
}

TEST_F(PlayerInputTest, ItsMarkersGoWithIt) {
    SpawnHero();
    GameCharacter& enemy = SpawnTarget({0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return Controls->AttackCharacter() == &enemy; }));
    EXPECT_TRUE(GameCharacterFX::From(&enemy)->IsSelected());
    Controls->Destroy();
    // Destroying the component takes effect with the frames that follow, so the markers are looked
    // for after those.
    RunFrames(2);
    EXPECT_EQ(Scenes::FindComponent<PlayerCursor>(), nullptr);
    EXPECT_EQ(Scenes::FindComponent<AttackCursor>(), nullptr);
    EXPECT_FALSE(GameCharacterFX::From(&enemy)->IsSelected()) << "it let go of its target";
}

TEST_F(PlayerInputTest, AnAbilityThatIsHeldDuringADashWaitsAndThenCastsWhileItIsAimed) {
    AbilityAction& ability = SpawnHeroWithAbility(R"("_aimMode": "Direction", "_range": [0, 5], "_castTime": 0.5,
        "_lineOfSightConstraint": "None", "_cursorShapeType": "Arrow", "_width": 1, "_spawns": [{"_animationDuration": 0.2}])");
    const auto cursorState = [] { return Shown<AbilityCursor>().at(0)->DisplayState(); };
    Controls->ExecuteDash({0, 1}, true);
    RunFrames(3);
    Controls->HoldAbility(1);
    RunFrames();
    // The hold is remembered while the dash runs, but the aiming starts after it.
    EXPECT_FALSE(Hero->IsAiming());
    ASSERT_TRUE(RunUntilStep(ability, ActionStep::Aiming));
    RunFor(0.3);
    // The cast time of 0.5 s runs during the aiming: at 0.3 s it is in progress, at 0.6 s
    // complete.
    EXPECT_EQ(cursorState(), AbilityCursorDisplayState::CastingInProgress);
    RunFor(0.3);
    EXPECT_EQ(cursorState(), AbilityCursorDisplayState::Available);

    Controls->ReleaseAbility();
    RunFrames();
    // One frame is enough, because the cast time has already passed and is not served again after
    // the release.
    EXPECT_EQ(ability.Step(), ActionStep::Executing);
}

TEST_F(PlayerInputTest, AKnockOutInMidDashLeavesNothingOfItAndARevivedHeroDashesAgain) {
    // Sliding, about to stop, recovering.
    for (const double moment : {0.02, 0.15, 0.22}) {
        SCOPED_TRACE(moment);
        GameCharacter& hero = SpawnHero({0, 0, -6});
        Info->KO.Clear();  // The test answers in place of the end screen.
        RunFor(0.3);
        ASSERT_TRUE(Controls->ExecuteDash({0, 1}, true));
        RunFor(moment);
        Hurt(hero, 100000);
        // Longer than the 2 s that a knock-out takes, so whatever the dash had switched on must be
        // gone by now, although it never reached its normal end.
        RunFor(2.5);
        const GameCharacterStats& stats = hero.Stats();
        EXPECT_FALSE(stats.IsFlying() || stats.IsPassingCharacter() || stats.IsPassingHitEffect());
        EXPECT_FALSE(CharacterAnimation::From(&hero)->IsProceduralAnimationsPaused());

        Info->Revive();
        RunFor(1.1);
        EXPECT_TRUE(Controls->ExecuteDash({0, -1}, true));
        // Each round spawns a hero of its own, so this one is removed at once instead of remaining
        // beside the next.
        hero.GetNode().DestroyNow();
        RunFrames(2);
    }
}

}  // namespace
