/*
 * Sends characters through water, grass, pits and links, and checks how their speed, cloak, path
 * and position react. Most tests build a room from rows of signs, spawn a dummy in it and run
 * frames until it has stopped. With an odd number of rows the middle one lies at z 0, so the text
 * gives the coordinates. Two tests restart the engine on altered content to see how a zone copes
 * with an effect that is missing or empty.
 */
#include "engine/particles/LineRenderer.h"
#include "engine/render/materials/Material.h"
#include "game/run/GameSettings.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "game/run/map/MapOffMeshLink.h"
#include "game/ui/fx/GameFX.h"
#include "tests/support/RoomTest.h"
#include "toolkit/visuals/ShaderHash.h"

using namespace engine;
using namespace game;

namespace {

class RoomZoneTest : public RoomTest {};

TEST_F(RoomZoneTest, WaterSlowsAndGrassHidesOnlyWhileOneIsInThem) {
    // Each is made of two blocks, and the walker passes where they meet.
    LoadRoom({"..^..", ".....", "..www", "www..", ".....", ".....", "..~~~", "~~~..", ".....", ".....", "..@.."});
    GameCharacter& walker = SpawnDummy({0, 0, -5});
    const GameCharacterStats& stats = walker.Stats();
    const float speed = stats.ActualMovementSpeed();
    const int hp = walker.HP();
    // The extra 0.2 s after the stop give the zones time to take the character in or let it go.
    const auto walkTo = [&](float z) {
        walker.MoveTo(Vec3(0, 0, z), false);
        ASSERT_TRUE(RunUntil([&] { return !walker.IsMoving(); }));
        RunFor(0.2);
    };

    // The two water blocks meet at z -1.5, and -0.9 lies in the second alone. The factor is 0.6 in
    // both places: overlapping blocks do not multiply to 0.36, and leaving one does not end the
    // effect of the other.
    for (const float z : {-1.5f, -0.9f}) {
        walkTo(z);
        EXPECT_FLOAT_EQ(stats.ActualMovementSpeed(), speed * 0.6f) << z;
    }
    // The two grass blocks meet here, and 4.5 below is beyond both.
    walkTo(2.5f);
    EXPECT_FLOAT_EQ(stats.ActualMovementSpeed(), speed);
    EXPECT_TRUE(stats.IsCloaked());
    walkTo(4.5f);
    EXPECT_FALSE(stats.IsCloaked());
    EXPECT_EQ(walker.HP(), hp);
}

TEST_F(RoomZoneTest, AZoneWhoseEffectIsMissingOrEmptyIsToldOnceAndTheRoomPlaysOnWithoutIt) {
    std::vector<std::string> effects;
    for (const std::string& id : Content::List("effects/terrain/")) {
        // Entries marked as abstract are left out.
        if (!Content::Text(id)->Get("abstract").IsBool()) effects.push_back(id);
    }
    // An empty listing would let the loops below pass without testing anything.
    ASSERT_GE(effects.size(), 3u);
    // The room of this test is checked as it loads, as a packed one was when it was packed. Its rules are not judged
    // on a reference that failed, so the effect's line is the only one.
    for (const std::string& effect : effects) {
        for (const bool isDeleted : {true, false}) {
            SCOPED_TRACE(effect + (isDeleted ? " deleted" : " as {}"));
            RestartOnContent([&](const auto& folder) {
                if (isDeleted) RemoveFile(folder / "resources.zip", effect);
                if (!isDeleted) RewriteText(folder / "resources.zip", effect, [](auto) { return "{}"; });
            });
            // Every kind of zone, which the walker crosses, so that each is entered and left.
            const int toldBefore = LoggedCount(effect);
            std::string ending;
            try {
                LoadRoom({"..^..", ".....", "wwwww", ".....", "~~~~~", ".....", ":::::", ".....", "..@.."});
                GameCharacter& walker = SpawnDummy({0, 0, -3.5f});
                walker.MoveTo(Vec3(0, 0, 3.5f), false);
                EXPECT_TRUE(RunUntil([&] { return !walker.IsMoving(); }));
                EXPECT_GT(walker.PositionCenter().z, 3);
            } catch (const std::runtime_error& error) {
                // The text stays empty if the room loads and the walk goes through, which is what
                // a development build must do.
                ending = error.what();
            }
            if (Application::IsDevelopmentBuild) {
                // The author is told, once, in the zone's file that names it.
                EXPECT_EQ(ending, "");
                EXPECT_EQ(LoggedCount(effect) - toldBefore, 1);
                ExpectError(effect);
            } else {
                // The installed game knows that it was not packed so.
                EXPECT_THAT(ending, testing::HasSubstr("resources.zip is damaged: "));
            }
        }
    }
    EXPECT_FALSE(WasLogged("an entry of _effects names no _effect"));
}

TEST_F(RoomZoneTest, AZoneWithAMissingEffectBesideAnotherStillTakesThatOneOffAsTheWalkerLeaves) {
    if (!Application::IsDevelopmentBuild) GTEST_SKIP() << "The installed game ends on it, as the test above shows";
    RestartOnContent([](const auto& folder) {
        // The zone gets two effects, and the missing one comes first. Leaving must still undo the
        // second, which did take hold.
        RewriteText(folder / "resources.zip", "rooms/zones/water", [](auto) {
            return R"({"base": "rooms/zones/slow", "CharacterAreaHit": {"_effects": [
                {"_effect": "effects/terrain/missing"}, {"_effect": "effects/terrain/water"}]}})";
        });
    });
    ExpectError("effects/terrain/missing");
    LoadRoom({"..^..", ".....", "~~~~~", ".....", "..@.."});
    GameCharacter& walker = SpawnDummy({0, 0, -1.5f});
    const float speed = walker.Stats().ActualMovementSpeed();
    // The water covers z -0.5 to 0.5, so the walker stops inside it here and is well outside at
    // 1.5.
    walker.MoveTo(Vec3(0, 0, -0.2f), false);
    ASSERT_TRUE(RunUntil([&] { return !walker.IsMoving(); }));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(walker.Stats().ActualMovementSpeed(), speed * 0.6f);
    walker.MoveTo(Vec3(0, 0, 1.5f), false);
    ASSERT_TRUE(RunUntil([&] { return !walker.IsMoving(); }));
    RunFor(0.2);
    EXPECT_FLOAT_EQ(walker.Stats().ActualMovementSpeed(), speed);
}

TEST_F(RoomZoneTest, AWalkerGoesRoundWaterAndAnAmphibianThroughIt) {
    LoadRoom({"..^..", ".....", ".~~~.", ".~~~.", ".~~~.", ".~~~.", ".~~~.", ".....", "..@.."});
    GameCharacter& walker = SpawnDummy({0, 0, -4});
    // A straight way has two corners, its start and its end. More of them mean a detour round the
    // pond.
    EXPECT_GT(Map::Instance().CalculatePath(walker, {0, 0, 4}).Corners().size(), 2u);
    walker.AmphibianIntensity = 1;
    EXPECT_EQ(Map::Instance().CalculatePath(walker, {0, 0, 4}).Corners().size(), 2u);
}

TEST_F(RoomZoneTest, ACharacterOverAPitIsEasedBackOntoTheGround) {
    LoadRoom({"..^..", ".....", ".___.", ".....", "..@.."});
    GameCharacter& walker = SpawnDummy({0, 0, -1.5f});
    // The pit reaches from z -0.5 to 0.5, so at 0.2 the far edge is the nearer one, and the walker
    // must come out on that side.
    walker.SetPositionCenter({0, 0, 0.2f});
    Map::Instance().DepenetrateCharacter(&walker);
    RunFrames(2);
    // Two frames later it is still short of its final place: it is moved gradually and not set
    // down at once.
    EXPECT_LT(walker.PositionCenter().z, 0.6f);
    RunFor(0.5);
    EXPECT_NEAR(walker.PositionCenter().z, 0.5f + walker.Stats().AgentRadius(), 0.06f);
}

TEST_F(RoomZoneTest, AJumpIntoAPitLandsOnItsNearSide) {
    LoadRoom({"..^..", ".....", ".___.", ".___.", ".___.", ".....", "..@.."});
    GameCharacter& jumper = SpawnDummy({0, 0, -3});
    EXPECT_EQ(Map::Instance().SampleLandingPosition({0, 0, 3}, jumper, 8), Vec3(0, 0, 3));
    const Vec3 landing = Map::Instance().SampleLandingPosition({0, 0, 0.5f}, jumper, 3.5f);
    // The pit covers z -1.5 to 1.5. Its far edge is nearer to the target at 0.5, but the landing
    // must be on the jumper's side, a body's radius before the edge.
    EXPECT_LT(Distance(landing, Vec3(0, 0, -1.5f - jumper.Stats().AgentRadius())), 0.1f) << landing.z;
}

TEST_F(RoomZoneTest, AWalkerOnALinkIsNotSentBackByANewPath) {
    // Nothing but the link joins the two halves, and nothing stands in the way of the body.
    LoadRoom({"..^..", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "..@.."}, "", R"("children": {
        "Gap": {"NavObstacle": {"size": [9, 2, 1.5]}},
        "Link": {"OffMeshLink": {"start": "./A", "end": "./B"}, "MapOffMeshLink": {},
                 "BoxCollider": {"isTrigger": true, "size": [1, 2, 2.6]},
                 "children": {"A": {"position": [0, 0, -1.6]}, "B": {"position": [0, 0, 1.6]}}}})");
    GameCharacter& walker = SpawnDummy({1.5f, 0, -3.5f});
    walker.MoveTo(Vec3(1.5f, 0, 3.5f), true);
    ASSERT_TRUE(RunUntil([&] { return walker.PositionCenter().z > -0.5f; }));
    EXPECT_TRUE(walker.OffMeshLink);

    // The new target is given in the middle of the crossing. The walker has to finish the link
    // first and turn to the new place afterwards.
    walker.MoveTo(Vec3(-1.5f, 0, 3.5f), true);
    EXPECT_TRUE(RunUntil(
        [&] {
            // Checked again and again during the wait, with 0.05 of leeway below the -0.5 it had
            // passed, so even a short step back is noticed.
            EXPECT_GT(walker.PositionCenter().z, -0.55f);
            return walker.SqrDistanceTo(Vec3(-1.5f, 0, 3.5f)) < 0.1f;
        },
        4));
    EXPECT_FALSE(walker.OffMeshLink);
}

TEST_F(RoomZoneTest, TheBorderLineKnowsWhereThePlayerIsAtLowQualityToo) {
    GameSettings::Instance().SetGraphicsQuality(GameSettings::GraphicsQualityType::Low);
    GameFX::Instance();
    LoadRoom({"..^..", ".....", "..@.."}, "", R"("children": {"Border": {
        "LineRenderer": {"material": {"shader": "shaders/border"}}, "MapBordersFX": {}}})");
    RunFor(0.3);
    SpawnPlayer({1, 0, 0});
    RunFrames();
    // Low quality may put another material on the line, so the position is read from the one that
    // is shown now, not from the one the room was given.
    const Material& shown = *Map::Instance().CurrentInfo()->GetComponentInChildren<LineRenderer>()->SharedMaterial();
    EXPECT_EQ(shown.GetVector(toolkit::ShaderHash::Position), Vec4(1, 0, 0, 0));
}

}  // namespace
