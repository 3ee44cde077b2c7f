/*
 * Checks the room's props by what they do to characters standing near them. The props come from
 * shipped definitions, some with a few fields overridden, and most tests place a motionless dummy
 * on or beside one and measure the hit points lost over a stretch of time. Those stretches follow
 * one another without a reset, so a test of timing reads as one continuous timeline and an
 * inserted wait shifts all that comes after it.
 */
#include "engine/assets/Content.h"
#include "engine/scene/Scenes.h"
#include "game/run/monsters/MonsterAI.h"
#include "game/run/props/Destructible.h"
#include "game/run/props/FloorSpikes.h"
#include "game/ui/fx/ShardsExplosionFX.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

// Plenty of hit points, so that strikes of about 50 cannot kill the dummy while its losses are
// being measured.
constexpr const char* Sturdy = R"({"GameCharacterStats": {"MaxHPBase": 5000}})";

class Props : public RoomTest {
protected:
    /// The hit points that the character loses in so many seconds.
    int LossIn(double seconds, const GameCharacter& character) {
        const int before = character.HP();
        RunFor(seconds);
        return before - character.HP();
    }
    // A single moment above the floor within two seconds makes this false, so the trap has to be
    // down already when it is called.
    bool StaysDown(const FloorSpikes& trap) {
        return !RunUntil([&] { return trap.Height() > 0; }, 2);
    }
};

TEST_F(Props, APodTakesThePenetrationOfEachShotAndBurstsOnce) {
    const Ref<Destructible> pod = Place<Destructible>(R"({"base": "props/pod"})");
    // A shot is a trigger sphere that exists for 0.1 seconds and is then removed, so it cannot
    // overlap with the next one.
    const auto shoot = [&](std::string_view fields) {
        const Ref<Node> shot = Place(fmt::format(R"({{"layer": "HitEffectPhysic", "position": [0, 0.5, 0],
            "SphereCollider": {{"isTrigger": true, "radius": 0.2}}, "CharacterAreaHit": {{{}}}}})",
                                                 fields));
        RunFor(0.1);
        shot->Destroy();
    };
    // The first shot spares props and must not count. The pod stands after a penetration of 3 and
    // bursts at 6, so the shots add up.
    shoot(R"("_affectProps": false)");
    shoot(R"("_penetration": 3)");
    EXPECT_TRUE(pod->GetNode().IsActiveSelf());
    shoot(R"("_penetration": 3)");
    EXPECT_FALSE(pod->GetNode().IsActiveSelf());
    EXPECT_EQ(Scenes::FindComponents<ShardsExplosionFX>().size(), 1u);
}

TEST_F(Props, AutomaticSpikesStrikeOncePerBeatFromTheirOffsetOn) {
    const GameCharacter& dummy = SpawnDummy({}, Sturdy);
    Place(R"({"base": "props/spikes", "FloorSpikes": {"_offset": 0.9}})");
    // Counted from the placing, the first strike falls between 1.0 and 1.2 seconds and the second
    // between 3.7 and 4.4. A loss near 50 is a single strike, so a double hit would fail.
    EXPECT_EQ(LossIn(1, dummy), 0);
    EXPECT_NEAR(LossIn(0.2, dummy), 50, 10);
    EXPECT_EQ(LossIn(2.5, dummy), 0);
    EXPECT_NEAR(LossIn(0.7, dummy), 50, 10);
}

TEST_F(Props, TriggeredSpikesRestOnceNoWalkerStandsOnThem) {
    const auto& trap = Place<FloorSpikes>(R"({"base": "props/snap-spikes"})");
    const auto fly = [](GameCharacter& character) { character.Stats().ModifierFlying = 1; };
    // Four ways to leave the trap: walking off, taking off while still on it, dying and being
    // unspawned. After each the trap has to let go of its walker.
    const std::function<void(GameCharacter&)> waysOut[] = {
        [](GameCharacter& walker) { walker.SetPositionCenter({3, 0, 0}); },
        [&](GameCharacter& walker) { fly(walker), walker.SetPositionCenter({-3, 0, 0}); },
        [](GameCharacter& walker) { Hurt(walker, 10'000); },
        [](GameCharacter& walker) { walker.ForceUnspawn(); },
    };
    for (const auto& leave : waysOut) {
        GameCharacter& walker = SpawnDummy({}, Sturdy);
        // Two seconds on the trap cost two strikes of about 50.
        EXPECT_NEAR(LossIn(2, walker), 100, 20);
        leave(walker);
        // Lets a strike under way finish before the trap is watched. The same trap serves all four
        // rounds, so a walker it failed to forget would show here.
        RunFor(1.3);
        EXPECT_TRUE(StaysDown(trap));
    }

    GameCharacter& flyer = SpawnDummy({0, 0, 3});
    // It has to fly before it is moved over the trap, or it would arrive as a walker.
    fly(flyer);
    flyer.SetPositionCenter({});
    EXPECT_TRUE(StaysDown(trap));
}

TEST_F(Props, SpikesThatLackAPartWarnAndDoNoHarm) {
    const GameCharacter& dummy = SpawnDummy({}, Sturdy);
    const auto& blunt = Place<FloorSpikes>(R"({"base": "props/spikes", "FloorSpikes": {"_area": null}})");
    const auto& stuck = Place<FloorSpikes>(R"({"base": "props/spikes", "FloorSpikes": {"_positionCurve": []}})");
    // Both traps lie under the same dummy, so one measurement covers them. The one without an area
    // still rises but hits nothing, and the one without a curve stays at the floor.
    EXPECT_EQ(LossIn(2.2, dummy), 0);
    EXPECT_GT(blunt.Height(), 0);
    EXPECT_EQ(stuck.Height(), 0);
    EXPECT_TRUE(WasLogged("missing a CharacterAreaHit") && WasLogged("less than 2 points"));
}

TEST_F(Props, BramblesPrickOnlyOutsideTheRoundedCorner) {
    Place(R"({"base": "props/bramble", "position": [-5, 0, -7]})");
    GameCharacter& dummy = SpawnDummy({}, Sturdy);
    struct Case {
        Vec3 Position;
        bool Hurts;
    };
    // Harmless and harmful places alternate, so that both entering and leaving the bramble are
    // tested. The place at (-4, -6) is one unit off on both axes, 1.41 from the bramble's
    // position, and already spared.
    for (const Case& c : {Case{{-3, 0, -5}, false},
                          {{-4.8f, 0, -6.8f}, true},
                          {{-4, 0, -6}, false},
                          {{-5, 0, -7}, true},
                          {{2, 0, -7}, false}}) {
        dummy.SetPositionCenter(c.Position);
        // Lets the move take effect first, so that a prick from the former place is not counted
        // for this one.
        RunFrames(3);
        EXPECT_EQ(LossIn(2, dummy) > 0, c.Hurts) << c.Position.x;
    }
}

TEST_F(Props, AHopperTakesAStileOverAStoneFenceRatherThanTheWayRound) {
    // The fence fills its row except for the stile in the middle column and a gap at the far right
    // end, so a way round exists and the hopper has a choice.
    LoadRoom({"....^......", "...........", "...........", "oooooSoooo.", "...........", "...........", ".....@....."},
             R"("S": {"cell": "Low", "put": "props/stile"})");
    GameCharacter& hopper = Spawn(Content::Load<GameCharacter>("monsters/hopper"), {0, 0, -2.5f});
    // Without this the monster's own decisions could replace the order to move.
    hopper.GetComponent<MonsterAI>()->SetEnabled(false);
    hopper.MoveTo({0, 0, 2.5f}, true);
    ASSERT_TRUE(RunUntil([&] { return hopper.PositionCenter().z > 0; }, 4));
    // At the moment of crossing the hopper must be on the link and near x = 0. The way through the
    // gap would put it far to the right.
    EXPECT_TRUE(hopper.OffMeshLink);
    EXPECT_NEAR(hopper.PositionCenter().x, 0, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return hopper.State() == GameCharacterState::Waiting; }, 4));
    EXPECT_THAT(hopper.PositionCenter(), IsNear(Vec3(0, 0, 2.5f), 0.3f));
}

}  // namespace
