/*
 * Checks the paths that the projectile kinds take, by firing one, following it frame by frame and
 * comparing the recorded points with worked-out positions. Most tests take the frame rate as their
 * parameter, so expected values either do not depend on the step length or include it. Rooms are
 * drawn as text and centred on the origin, which fixes where walls and obstacles lie. The sinusoid
 * test stands apart because it also stops the time scale and has no parameter.
 */
#include "engine/core/Time.h"
#include "game/effects/projectiles/StationaryProjectile.h"
#include "game/ui/cursors/CircleCursor.h"
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

/// Every path is tried at both frame rates. The shooter stands at the origin, faces north and has a radius of 0.3.
class ProjectilePaths : public CombatTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The base set-up comes first, and the frame rate is set before the shooter is spawned, so
        // everything in a test runs at the one rate.
        SetFps(GetParam());
        Shooter = SpawnAlly();
    }
    // A followed path holds one point per frame, so 15 points at 30 frames a second are half a
    // second.
    float SecondsOf(const std::vector<Vec3>& path) const { return static_cast<float>(path.size()) / GetParam(); }

    Ref<GameCharacter> Shooter;
};

INSTANTIATE_TEST_SUITE_P(Fps, ProjectilePaths, testing::Values(30, 60), testing::PrintToStringParamName());

TEST_P(ProjectilePaths, ADirectionalShotEndsByDistanceOrByTime) {
    // Both limits describe the same flight: at a speed of 8 a distance of 4 takes 0.5 seconds. One
    // expected end therefore fits both, made up of the 4, the shooter's radius of 0.3 and one more
    // frame of 8 / fps.
    for (const char* limit : {R"("_maxDistance": 4)", R"("_maxDuration": 0.5)"}) {
        const auto path =
            Follow(Fire(fmt::format(R"({{"base": "test/directional", "DirectionalProjectile": {{{}}}}})", limit),
                        *Shooter, {3, 0, 4}));
        // It coasts for a frame before the fade-out begins.
        EXPECT_THAT(path.back(), IsNear(Vec3(0.6f, 0, 0.8f) * (4.3f + 8.f / GetParam()), 0.02f)) << limit;
        EXPECT_NEAR(SecondsOf(path), 0.5f, 0.11f);
    }
}

TEST_P(ProjectilePaths, AHomingShotTurnsIntoItsTarget) {
    GameCharacter& target = SpawnDummy({4, 0, 1});
    // The shot leaves along the shooter's facing, north, while the target stands to the east.
    // Without turning it misses, and as that round comes first, the HP needs no reset.
    for (const int turnRate : {0, 360}) {
        Follow(Fire(fmt::format(R"({{"base": "test/directional", "DirectionalProjectile":
            {{"_spawnDirection": "ParentDirection", "_angularSpeedOverTime": {}}}}})",
                                turnRate),
                    *Shooter, {}, &target));
        EXPECT_EQ(Damage(target), turnRate > 0 ? Power : 0);
    }
}

TEST_P(ProjectilePaths, AShotStopsAtTheFirstObstacleOfItsClass) {
    // The thirteen rows put the pit at z = 1, the low obstacle at z = 2 and the high one at z = 3.
    // Each cell is one unit deep, so its near edge lies half a unit before its centre.
    LoadRoom({".^.", "...", "...", ".X.", ".o.", "._.", "...", "...", "...", "...", "...", "...", ".@."});
    struct Case {
        const char* collision;
        float end;
    };
    // Each class lets the shot pass what the one before it stopped at. With "None" it runs out its
    // distance instead: 5, plus the radius of 0.3 and a last frame of flight, comes to about 5.5.
    for (const Case& c : {Case{"All", 0.5f}, {"LowHighObstacles", 1.5f}, {"HighObstacles", 2.5f}, {"None", 5.5f}}) {
        ProjectileBase& shot = Fire(fmt::format(R"({{"base": "test/directional",
            "DirectionalProjectile": {{"_obstacleCollision": "{}", "_maxDistance": 5}}}})",
                                                c.collision),
                                    *Shooter);
        // Should End never be raised, this stays empty. An empty optional equals neither true nor
        // false, so the check below fails in every case.
        std::optional<bool> premature;
        shot.End.Add([&](ProjectileBase&, bool early) { premature = early; });
        Follow(shot);
        EXPECT_NEAR(shot.GetNode().Position().z, c.end, c.end < 5 ? 0.1f : 0.4f) << c.collision;
        EXPECT_EQ(premature, c.end < 5) << c.collision;
    }
}

TEST_P(ProjectilePaths, ABouncingShotReflectsAsOftenAsItMayAndThenStops) {
    // The corridor is three cells wide and centred, which puts its side walls at x = -1.5 and x =
    // 1.5. Its 21 rows leave room for two bounces before the far end.
    std::vector<std::string> corridor(21, "...");
    corridor.front() = ".^.";
    corridor.back() = ".@.";
    LoadRoom(corridor);
    // On its diagonal the shot crosses x = 0 again at about z = 2.7 and z = 5.4, so this dummy can
    // only be reached after the second bounce.
    GameCharacter& aroundTheCorner = SpawnDummy({0, 0, 5.6f});
    ProjectileBase& shot = Fire(R"({"base": "test/directional", "DirectionalProjectile": {"_maxBounceCount": 2},
        "CharacterAreaHit": {"_penetration": -1}})",
                                *Shooter, {1, 0, 1});
    const auto path = Follow(shot);

    int turns = 0;
    // A turn is a change in the sign of the x step. That takes three points, hence the start at 2.
    for (std::size_t i = 2; i < path.size(); ++i)
        turns += (path[i].x > path[i - 1].x) != (path[i - 1].x > path[i - 2].x);
    EXPECT_EQ(turns, 2);
    EXPECT_THAT(shot.GetNode().Position(), IsNear(Vec3(1.5f, 0, 7), 0.3f));
    EXPECT_EQ(Damage(aroundTheCorner), Power);
}

TEST_P(ProjectilePaths, ABouncingShotTurnsWhereItsCastBoxFirstTouchesTheWall) {
    std::vector<std::string> corridor(21, "...");
    corridor.front() = ".^.";
    corridor.back() = ".@.";
    LoadRoom(corridor);
    const auto path = Follow(
        Fire(R"({"base": "test/directional", "DirectionalProjectile": {"_maxBounceCount": 1}})", *Shooter, {1, 0, 1}));
    // It flies along x = z out and along x = c - z back, so the turn lies where the two lines meet. The box's
    // half extent is 0.1 and it is turned 45 degrees to the wall at x = 1.5.
    const auto turn = std::ranges::adjacent_find(path, [](Vec3 a, Vec3 b) { return b.x < a.x; });
    // Without a turn the search returns the end, and the next line would step beyond it.
    ASSERT_NE(turn, path.end());
    // The search yields the first point of the falling pair, so the one behind it is the first on
    // the way back.
    const Vec3 back = *std::next(turn);
    // Every point of the way back has the same x + z, and half of it is the x of the turn. The
    // result does not depend on where the frame happened to fall, which allows the narrow
    // tolerance. The box's corner reaches 0.1 x sqrt(2) = 0.141 ahead, so the turn lies at about
    // 1.359.
    EXPECT_NEAR((back.x + back.z) / 2, 1.5f - 0.1f * std::sqrt(2.f), 1e-4f);
}

TEST_P(ProjectilePaths, AFastBoomerangTurnsAtItsDistanceAndComesHomeToAMovingSource) {
    GameCharacter& victim = SpawnDummy({0, 0, 2.5f});
    ProjectileBase& shot = Fire(R"({"base": "test/boomerang",
        "BoomerangProjectile": {"InitialSpeed": 14, "DistanceReturn": 4}})",
                                *Shooter);
    // The shooter walks away during the flight, so the end is compared with where it stands then
    // and not with where it fired.
    Shooter->MoveTo({0, 0, -6}, false);
    const auto path = Follow(shot);
    EXPECT_NEAR(std::ranges::max(path, {}, &Vec3::z).z, 4.4f, 0.3f);
    EXPECT_LT(SecondsOf(path), 1);
    EXPECT_THAT(shot.GetNode().Position(), IsNear(Shooter->PositionCenter(), 0.3f));
    // The dummy stands between the start and the turning point and is hit once on the way out and
    // once on the way back.
    EXPECT_EQ(Damage(victim), 2 * Power);
}

TEST_P(ProjectilePaths, ACharacterProjectileKeepsItsPlaceOnItsSourceOrSticksToItsTarget) {
    GameCharacter& target = SpawnDummy({-3, 0, 0});
    const auto fire = [&](const char* position) -> ProjectileBase& {
        return Fire(fmt::format(R"({{"base": "test/character", "BoxCollider": {{"isTrigger": true, "size": [1, 1, 2]}},
            "CharacterProjectile": {{"Duration": 1, "_spawnPosition": "{}"}}}})",
                                position),
                    *Shooter, {}, &target);
    };
    ProjectileBase& ahead = fire("SourceFront");
    ProjectileBase& stuck = fire("TargetDistance");
    // Both are moved only after the shots exist, so the positions below show that each shot
    // follows. The box is 2 long, so "SourceFront" puts its centre 1 ahead: from (2, 0, 2), now
    // facing east, that is (3, 0, 2).
    Shooter->WarpTo({2, 0, 2}, Euler(0, 90, 0));
    target.WarpTo({-3, 0, 4}, {});
    RunFrames(2);
    EXPECT_THAT(ahead.GetNode().Position(), IsNear(Vec3(3, 0, 2), 0.05f));
    EXPECT_THAT(ahead.GetNode().Forward(), IsNear(Right, 0.01f));
    EXPECT_THAT(stuck.GetNode().Position(), IsNear(Vec3(-3, 0, 4), 0.05f));
    EXPECT_NEAR(SecondsOf(Follow(ahead)), 1, 0.1f);
}

TEST_P(ProjectilePaths, AnOrbitFollowsItsCentreAndKeepsItThroughTheFadeOut) {
    const Shots& shots = Fire(LoadVolley(R"({"base": "test/circular", "CircularProjectile": {"AngularVelocity": 90,
        "IsClockWise": true, "ChangingRadius": true, "RadiusCurve": [[0, 1], [1, 2]], "_keepMovingDuringFadeOut": true}})",
                                         R"("Count": 2)"),
                              *Shooter, {});
    Shooter->WarpTo({1, 0, 3}, {});
    // One second at 90 degrees is a quarter turn clockwise, from north to east, and the radius has
    // grown from 1 to 2. Around the moved centre (1, 0, 3) that gives (3, 0, 3), with the second
    // shot opposite.
    RunFor(1);
    EXPECT_THAT(shots[0]->GetNode().Position(), IsNear(Vec3(3, 0, 3), 0.15f));
    EXPECT_THAT(shots[1]->GetNode().Position(), IsNear(Vec3(-1, 0, 3), 0.15f));

    shots[0]->FadeOut(false);
    Follow(*shots[0]);
    // The radius curve ends at 2, and the fading shot has to keep that distance from the centre to
    // its last frame.
    EXPECT_NEAR(Distance(shots[0]->GetNode().Position(), Vec3(1, 0, 3)), 2, 0.05f);
}

TEST_P(ProjectilePaths, ALobWarnsAtItsTargetAndHitsOnlyWhenItLands) {
    GameCharacter& thrower = SpawnDummy({3, 0, 5});
    auto& lob = dynamic_cast<StationaryProjectile&>(
        Fire(R"({"base": "projectiles/hostile/lob"})", thrower, Shooter->PositionCenter()));
    // Now the lob is high in the air, and the danger circle already shows at the shooter's place,
    // the origin. Half a second later it still has not landed, so there must be no damage before
    // Follow runs it to its end.
    RunFor(0.55);
    ASSERT_TRUE(lob.CircleDangerCursor());
    EXPECT_TRUE(lob.CircleDangerCursor()->IsActiveAndEnabled());
    EXPECT_THAT(lob.CircleDangerCursor()->GetNode().Position(), IsNear(Vec3(), 0.1f));
    EXPECT_GT(lob.GetNode().Find("lob(Clone)")->Position().y, 2.8f);
    RunFor(0.5);
    EXPECT_EQ(Damage(*Shooter), 0);
    Follow(lob);
    EXPECT_NEAR(Damage(*Shooter), Power, 1);
}

using Sinusoid = CombatTest;

TEST_F(Sinusoid, WeavesToItsSideAndStandsStillInAPause) {
    GameCharacter& shooter = SpawnAlly();
    for (const bool inverted : {false, true}) {
        ProjectileBase& shot = Fire(fmt::format(R"({{"base": "test/sinusoid",
            "SinusoidProjectile": {{"IsInverted": {}, "MaxDistance": 6}}}})",
                                                inverted),
                                    shooter);
        RunFor(0.3);
        Time::SetScale(0);
        RunFrames();
        // The position is taken after a first frame at scale 0, and the 30 frames that follow must
        // not change it at all.
        const Vec3 paused = shot.GetNode().Position();
        RunFrames(30);
        EXPECT_EQ(shot.GetNode().Position(), paused);
        Time::SetScale(1);

        // Half a wave adds up 60 steps a second: 2 x 0.05 x 60 / 5.
        const auto path = Follow(shot);
        // The point with the greatest distance from the axis is kept with its sign, which tells
        // the side. The recording starts after the pause, at 0.3 seconds, when the widest point
        // still lies ahead.
        const Vec3 widest = std::ranges::max(path, {}, [](Vec3 point) { return std::abs(point.x); });
        EXPECT_NEAR(widest.x, inverted ? -1.2f : 1.2f, 0.05f);
        EXPECT_LT(std::abs(path.back().x), 0.3f);
    }
}

}  // namespace
