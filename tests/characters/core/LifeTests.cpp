/*
 * Follows characters from spawn to death or removal and checks what the game, its listeners and
 * the pool see on the way. The first test marks one pooled character in many ways, kills it and
 * spawns it again to prove that nothing stays behind. Others cover the short grace between a fatal
 * hit and death, in which the killer is settled and death can be cancelled. The rest deal with
 * spawning without a room, removal without death, and the notification scopes that gather several
 * stat changes into one call.
 */
#include "game/effects/Effect.h"
#include "game/run/map/Map.h"
#include "tests/support/RoomTest.h"
#include "toolkit/pool/Pool.h"

using namespace engine;
using namespace game;

namespace {

/// Remembers a character's death.
struct Obituary {
    // The listener keeps a pointer to this object, so an Obituary must stay where it is for as
    // long as the character can still report a death.
    explicit Obituary(GameCharacter& character) {
        character.PostKilled.Add([this](GameCharacter&, Vec3, GameCharacter* killer) {
            ++Deaths;
            Killer = killer;
        });
    }

    int Deaths = 0;
    GameCharacter* Killer = nullptr;
};

using CharacterLife = RoomTest;
class CharacterLifeAtFps : public RoomTest, public testing::WithParamInterface<int> {};

TEST_P(CharacterLifeAtFps, APooledCharacterWalksFightsDiesAndReturnsWithNothingLeftOfIt) {
    SetFps(GetParam());
    // The wall lies at z = 0 and is open just at the two eastern cells, x = 3 and x = 4. Player
    // and grub start on opposite sides of it.
    LoadRoom({"....^....", ".........", ".........", "#######..", ".........", ".........", "....@...."});
    GameCharacter& player = SpawnPlayer({0, 0, 2});
    GameCharacter& grub = SpawnDummy({0, 0, -2}, R"({"GameCharacterStats": {"MaxBPBase": 20, "TurnSpeed": 720}})");
    EXPECT_THAT(Game::Instance().EnemyCharacters(), testing::ElementsAre(&grub));
    RunFor(0.3);
    EXPECT_FALSE(player.CanSee(&grub));

    // Round the wall, with time stopped on the way.
    const Vec3 goal{-2, 0, 2};
    grub.MoveTo(goal, true);
    RunFor(1);
    Time::SetScale(0);
    RunFrames();
    // Taken after time has already stopped, so that the last moving frame is not mistaken for
    // drift.
    const Vec3 held = grub.PositionCenter();
    RunFor(0.5);
    EXPECT_EQ(grub.PositionCenter(), held);
    EXPECT_FALSE(std::isnan(grub.Speed())) << "a frame in which no time passes tells nothing of speed";
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_NEAR(grub.Speed(), 3, 1);
    ASSERT_TRUE(RunUntil([&] { return grub.State() == GameCharacterState::Waiting; }));
    EXPECT_LT(grub.DistanceTo(goal, true), 0.15f);
    EXPECT_TRUE(player.CanSee(&grub));

    // From here on the grub collects marks that a respawn has to wipe out: a slow that also alters
    // its collision, an emptied barrier, fatigue and an impulse.
    Effect& slow = Load<Effect>(R"({"type": "StatsEffect", "_duration": 60, "_tags": ["effects/tags/restraint"],
        "_useModifierIntensityFactor": true, "_statsModifiers": {"MovementSpeedAdd": -0.5, "PassCharacter": true}})");
    grub.AddEffect(slow, &player);
    grub.AddEffect(slow, &player);
    // Two applications of -0.5 take the speed from 3 to 2.
    EXPECT_FLOAT_EQ(grub.Stats().ActualMovementSpeed(), 2);
    Hurt(grub, 20, &player);
    EXPECT_TRUE(grub.ApplyHit(10, 0, HitElement::Raw, 100, &player, false).InflictFatigue);
    grub.AddImpulse({5, 0, 0});

    const Obituary obituary(grub);
    Hurt(grub, 500, &player);
    ASSERT_TRUE(RunUntil([&] { return grub.AvailableAtPool(); }));
    EXPECT_EQ(obituary.Deaths, 1);
    EXPECT_EQ(obituary.Killer, &player);
    EXPECT_THAT(Game::Instance().EnemyCharacters(), testing::IsEmpty());
    EXPECT_FALSE(player.IsSeenByEnemies());

    // The pool has to hand back the very same object, or the checks below would say nothing about
    // leftovers.
    ASSERT_EQ(&Spawn(*grub.Original(), {0, 0, -2}), &grub);
    RunFor(0.5);
    EXPECT_EQ(grub.HP(), 100);
    EXPECT_EQ(grub.BP(), 20);
    EXPECT_EQ(grub.SP(), 1);
    EXPECT_EQ(grub.GetEffectTagMask(), 0u);
    EXPECT_EQ(grub.Stats().ActualMovementSpeed(), 3);
    EXPECT_EQ(grub.Collision(), GameCharacterCollision::Default);
    // After half a second, an impulse or a path left from the former life would have moved it.
    EXPECT_EQ(grub.PositionCenter(), Vec3(0, 0, -2));
    EXPECT_FALSE(player.CanSee(&grub));
}

INSTANTIATE_TEST_SUITE_P(, CharacterLifeAtFps, testing::Values(30, 60));

TEST_F(CharacterLife, ACharacterWaitsForARoomAndThenSpawnsWithItsShareOfHitPoints) {
    // With no room loaded the character has nowhere to appear, so it stays in the spawning state:
    // hits do nothing to it and the game does not list it.
    Map::Instance().Unload();
    GameCharacter& original = Load<GameCharacter>(R"({"base": "characters/character"})");
    GameCharacter& character = toolkit::Pool::Instance().Spawn(original);
    character.NextSpawnHealthPercent = 0.255f;
    RunFor(0.2);
    EXPECT_EQ(character.State(), GameCharacterState::Spawning);
    EXPECT_EQ(Hurt(character, 10).Value, 0);
    EXPECT_THAT(Game::Instance().Characters(), testing::IsEmpty());

    LoadRoom({".^.", "...", ".@."});
    RunFrames();
    EXPECT_TRUE(character.IsAlive());
    // 0.255 of 100 is 25.5, which becomes 26.
    EXPECT_EQ(character.HP(), 26);
    // The share serves one spawn and then goes back to full, so the next use of this pooled
    // character is not weakened.
    EXPECT_EQ(character.NextSpawnHealthPercent, 1);
}

TEST_F(CharacterLife, ThePlayerTakesAKillThatItWasCloseTo) {
    GameCharacter& player = SpawnPlayer({-3, 0, 0});
    GameCharacter& ally = SpawnAlly({3, 0, 0});
    struct Case {
        const char* Name;
        // Seconds between the player's hit and the ally's fatal one; -1 leaves that hit out.
        double PlayerHitBefore, PlayerHitAfter;
        GameCharacter* Killer;
    };
    for (const Case& c : {Case{"just before", 0.1, -1, &player}, Case{"in the grace", -1, 0.1, &player},
                          Case{"long before", 0.5, -1, nullptr}}) {
        SCOPED_TRACE(c.Name);
        GameCharacter& grub = SpawnDummy();
        const Obituary obituary(grub);
        RunFrames(2);
        if (c.PlayerHitBefore >= 0) {
            Hurt(grub, 1, &player);
            RunFor(c.PlayerHitBefore);
        }
        Hurt(grub, 500, &ally);
        if (c.PlayerHitAfter >= 0) {
            RunFor(c.PlayerHitAfter);
            // The fatal hit has landed, but without a recent hit by the player death waits for the
            // grace to pass.
            EXPECT_TRUE(grub.IsAlive());
            Hurt(grub, 1, &player);
        }
        // A hit by the player shortly before or during the grace settles the kill at once. A hit
        // 0.5 seconds earlier is too old, so the grub lives on until the grace runs out and no
        // killer is reported.
        EXPECT_EQ(grub.IsAlive(), c.Killer == nullptr);
        RunFor(0.3);
        EXPECT_EQ(obituary.Deaths, 1);
        EXPECT_EQ(obituary.Killer, c.Killer);
    }
}

TEST_F(CharacterLife, ADeathCancelledAfterTheGraceStaysCancelled) {
    GameCharacter& grub = SpawnDummy();
    const Obituary obituary(grub);
    int asked = 0;
    grub.PreKilled.Add([&](GameCharacter&, Vec3, GameCharacter*, bool& cancel) {
        // Refuses the first death and lets the second one through.
        cancel = ++asked == 1;
        if (cancel) grub.SetHP(30);
    });
    Hurt(grub, 500);
    RunFor(1);
    // A second question within this second would mean that the cancelled death was still pending.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(grub.IsAlive());

    Hurt(grub, 500);
    RunFor(1);
    EXPECT_EQ(obituary.Deaths, 1);
}

TEST_F(CharacterLife, AScriptedOrderDoesNotReviveTheDying) {
    GameCharacter& ally = SpawnAlly();
    Hurt(ally, 500);
    // Held in a variable so that the permission is still in force when the order is given; the
    // refusal then comes from the dying state.
    const auto allowance = ally.AllowControl();
    EXPECT_FALSE(ally.MoveTo({2, 0, 0}, false));
    EXPECT_EQ(ally.State(), GameCharacterState::Dying);
}

TEST_F(CharacterLife, RemovalWithoutADeathLeavesTheRunQuietly) {
    GameCharacter& removed = SpawnDummy({-2, 0, 0});
    GameCharacter& destroyed = SpawnDummy({2, 0, 0});
    const Obituary obituary(removed);
    int unspawned = 0;
    removed.Unspawned.Add([&](GameCharacter&) { ++unspawned; });
    // One character leaves through its own removal and the other through its node being destroyed.
    // Both must disappear from the game's lists, and neither way counts as a death.
    removed.ForceUnspawn();
    destroyed.GetNode().Destroy();
    RunFor(0.2);
    EXPECT_EQ(obituary.Deaths, 0);
    EXPECT_EQ(unspawned, 1);
    EXPECT_THAT(Game::Instance().Characters(), testing::IsEmpty());
    EXPECT_EQ(Game::Instance().CharacterTargetsTransform().ChildCount(), 0);
}

TEST_F(CharacterLife, ScopesBatchNotificationsAndListenersComeBeforeDeath) {
    GameCharacter& ally = SpawnAlly();
    int notifications = 0;
    ally.StatsChanged.Add([&](GameCharacter&) {
        ++notifications;
        // Raising the hit points above zero also keeps this branch from running again if the
        // change notifies once more.
        if (ally.HP() == 0) ally.SetHP(7);
    });
    {
        // A scope in which nothing changes must end without a notification.
        const auto idle = ally.StatsChanger().Optional();
    }
    EXPECT_EQ(notifications, 0);
    {
        const auto outer = ally.StatsChanger();
        ally.SetHP(50);
        // Both changes fall inside the outer scope, so the listener hears of them once, when it
        // closes.
        Hurt(ally, 10);
        EXPECT_EQ(notifications, 0);
    }
    EXPECT_EQ(notifications, 1);

    Hurt(ally, 500);
    // The listener saw zero and set 7 before death was decided, so the blow does not kill.
    EXPECT_TRUE(ally.IsAlive());
    EXPECT_EQ(ally.HP(), 7);
}

TEST_F(CharacterLife, AListenerThatThrowsIsOnlyLoggedAlsoWhileAnotherExceptionUnwinds) {
    GameCharacter& ally = SpawnAlly();
    ally.PostHit.Add([](auto&&...) { throw std::runtime_error("first"); });
    const Subscription second = ally.StatsChanged.Add([](GameCharacter&) { throw std::logic_error("second"); });
    ExpectError("first");
    ExpectError("second");
    Hurt(ally, 10);
    // Neither exception may undo the hit or escape from it.
    EXPECT_EQ(ally.HP(), ally.Stats().ActualMaxHP() - 10);
    EXPECT_THROW(
        {
            const auto scope = ally.StatsChanger();
            throw std::runtime_error("third");
        },
        std::runtime_error);

    // With the throwing listener gone, the character must still be able to die as usual.
    ally.StatsChanged.Remove(second);
    ally.SetHP(0);
    EXPECT_EQ(ally.State(), GameCharacterState::Dying);
}

}  // namespace
