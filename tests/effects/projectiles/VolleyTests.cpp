/*
 * Checks how volleys are laid out, timed, counted and ended, and how shots spawn, bounce or seek
 * further targets. A group is loaded from JSON and fired; the list that Fire returns is filled as
 * its copies appear, so delayed ones turn up in it later. Projectiles come from a pool and are
 * used again, so several tests fire one volley repeatedly to show that counts, warm-up and spared
 * characters start afresh. Handlers added to a pooled shot are removed before the variables they
 * write to go out of scope.
 */
#include "game/characters/actions/GameCharacterActionSlot.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/ProjectileBouncer.h"
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

using Volleys = CombatTest;

TEST_F(Volleys, AreLaidOutByIndex) {
    GameCharacter& shooter = SpawnAlly();
    // This is the cosine of 30 degrees. Three shots over a cone of 60 stand at -30, 0 and 30
    // degrees, and the outer two are at x = 0.5 and z = 0.866.
    const float s = std::sqrt(0.75f);
    struct Case {
        const char* layout;
        std::vector<Vec3> places;
    };
    // An AngleCenterOffset of 2 moves the centre of the arc 2 ahead, and the shots lie 2 away from
    // it: right, back at the shooter, and left. On the line each index adds 1 to z while x runs
    // from -1 to 1. "TargetDistance" is cut to the range, so an aim at 5 ends at 3.
    for (const Case& c : std::vector<Case>{
             {R"("ConeAngle": 60, "DistanceOffsetBase": 1)", {{-0.5f, 0, s}, {0, 0, 1}, {0.5f, 0, s}}},
             {R"("ConeAngle": 60, "DistanceOffsetBase": 1, "Order": "CounterClockwise")",
              {{0.5f, 0, s}, {0, 0, 1}, {-0.5f, 0, s}}},
             {R"("ConeAngle": 180, "AngleCenterOffset": 2)", {{2, 0, 2}, {0, 0, 0}, {-2, 0, 2}}},
             {R"("AngleOffset": 90, "DistanceOffsetBase": 1)", {{0, 0, 1}}},
             {R"("Shape": "Line", "LineLength": 2, "DistanceOffsetPerIndex": 1)", {{-1, 0, 0}, {0, 0, 1}, {1, 0, 2}}},
             {R"("_spawnPosition": "SourceFront")", {{0, 0, 1}}},
             {R"("_spawnPosition": "SourceBack")", {{0, 0, -1}}},
             {R"("_spawnPosition": "TargetDistance", "Range": [0, 3])", {{0, 0, 3}}},
             {R"("_spawnPosition": "TargetPosition")", {{0, 0, 6}}}}) {
        // The count is taken from the number of expected places, because the angle or place of an
        // index depends on how many share the layout.
        const Shots& shots =
            Fire(LoadVolley(fmt::format(R"({{"base": "test/stationary", "StationaryProjectile": {{{}}}}})", c.layout),
                            fmt::format(R"("Count": {})", c.places.size())),
                 shooter, {0, 0, 5});
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_THAT(shots.at(i)->GetNode().Position(), IsNear(c.places[i], 0.001f)) << c.layout;
        }
    }
}

TEST_F(Volleys, ARefusedCopyGoesBackAndSparesNobodyInItsNextLife) {
    // Eleven rows centred on the origin put the high obstacle at (0, 0, 1) and the pit at (-2, 0,
    // 1). The first case aims at a place behind the obstacle, the second straight at the pit.
    LoadRoom({"..^..", ".....", ".....", ".....", "_.X..", ".....", ".....", ".....", ".....", ".....", "..@.."});
    GameCharacter& shooter = SpawnAlly();
    GameCharacter& victim = SpawnDummy({0, 0, -3});
    struct Case {
        const char* layout;
        Vec3 refusedAim;
    };
    for (const Case& c : {Case{R"("_spawnObstaclesConstraint": "HighObstacles", "DistanceOffsetBase": 3)", {0, 0, 3}},
                          Case{R"("NoPit": true, "_spawnPosition": "TargetDistance")", {-2, 0, 1}}}) {
        victim.SetHP(100);
        ProjectileGroup& volley =
            LoadVolley(fmt::format(R"({{"base": "test/stationary", "StationaryProjectile": {{{}}}}})", c.layout));
        // The last argument names a character that the volley spares. The refused copy never gets
        // to act, but it has taken the victim's exemption with it, and that must not survive its
        // return to the pool.
        const Ref<ProjectileBase> refused = Fire(volley, shooter, c.refusedAim, nullptr, &victim).at(0);
        EXPECT_TRUE(refused->AvailableAtPool()) << c.layout;

        // Getting the same object back proves that this is the refused copy's next life; with
        // another one the damage check would say nothing.
        ASSERT_EQ(Fire(volley, shooter, victim.PositionCenter()).at(0), refused);
        Follow(*refused);
        EXPECT_EQ(Damage(victim), Power) << c.layout;
    }
}

TEST_F(Volleys, ShareTheirHitCountsAsTheirModeSays) {
    GameCharacter& shooter = SpawnAlly();
    GameCharacter& victim = SpawnDummy({0, 0, 1});
    GameCharacter& spared = SpawnDummy({1, 0, 0});
    const char* twoAreas = R"({"base": "test/stationary", "children": {"Second": {"layer": "HitEffectPhysic",
        "SphereCollider": {"isTrigger": true, "radius": 1},
        "CharacterAreaHit": {"enabled": false, "_hitElement": "Raw", "_maxHitPerCharacter": 1}}}})";
    struct Case {
        const char* mode;
        int hits;
    };
    // Three projectiles with two areas each make six hits when every area counts for itself.
    // Shared by slot, the three first areas have one count and the three second areas another,
    // which leaves 2. Shared by the whole group, only 1 is left.
    for (const Case& c : {Case{"Individual", 6}, {"PerCharacterAreaHitSlot", 2}, {"PerProjectileGroup", 1}}) {
        ProjectileGroup& volley = LoadVolley(twoAreas, fmt::format(R"("Count": 3, "_sharedHitCount": "{}")", c.mode));
        // The second round fires the same group again, so a shared count that was carried over
        // would show as missing damage.
        for (int round = 0; round < 2; ++round) {
            victim.SetHP(100);
            Follow(*Fire(volley, shooter, Forward, nullptr, &spared).back());
            EXPECT_EQ(Damage(victim), c.hits * Power) << c.mode;
            EXPECT_EQ(Damage(spared), 0) << c.mode;
        }
    }
}

TEST_F(Volleys, AStaggeredOneKeepsItsTimesUnlessItIsInterrupted) {
    GameCharacter& shooter = SpawnAlly();
    const char* delayed =
        R"({"base": "test/stationary", "StationaryProjectile": {"_startDelayBase": 1, "_startDelayPerIndex": 0.5}})";
    ProjectileGroup& volley = LoadVolley(delayed, R"("Count": 3, "_isInterruptable": false)");
    // The last of three starts at 1 + 2 x 0.5 = 2 seconds, and that is the duration of the whole
    // volley.
    EXPECT_EQ(volley.SpawnDuration(), 2);
    const Shots& shots = Fire(volley, shooter, Forward);
    // No action is executing, so this one counts as interrupted.
    const Shots& interrupted = Fire(LoadVolley(delayed, R"("Count": 3)"), shooter, Forward);
    // The copies are due at 1, 1.5 and 2 seconds. This quarter second shifts the checks to 0.75,
    // 1.25, 1.75, 2.25 and 2.75, midway between the starts, so rounding to frames cannot tip them.
    // The last check shows that no fourth copy follows.
    RunFor(0.25);
    for (const std::size_t count : {0, 1, 2, 3, 3}) {
        RunFor(0.5);
        EXPECT_EQ(shots.size(), count);
    }
    EXPECT_TRUE(interrupted.empty());
}

TEST_F(Volleys, EveryLifeHonoursItsWarmUpAndAFadeOutDuringItNeverHits) {
    GameCharacter& shooter = SpawnAlly();
    GameCharacter& victim = SpawnDummy({0, 0, 1});
    ProjectileGroup& volley = LoadVolley(R"({"base": "test/stationary",
        "StationaryProjectile": {"WarmUpDuration": 0.3, "Duration": 1, "_projectileFXPrefab": "./Look"},
        "children": {"Look": {"base": "fx/shots/shot", "ProjectileFX": {"_fadeOutDuration": 0.5}}}})");
    struct Case {
        float fadeOutTime;
        bool premature;
        int damage;
    };
    // The first case fades after the warm-up of 0.3 and has already hit. The other two fade at
    // 0.2, and as the look takes 0.5 to fade, the shot is still there when the warm-up would have
    // ended. It must not begin to hit then.
    for (const Case& c : {Case{0.5f, true, Power}, {0.2f, true, 0}, {0.2f, false, 0}}) {
        victim.SetHP(100);
        ProjectileBase& shot = *Fire(volley, shooter, Forward).at(0);
        int ends = 0;
        const Subscription counting = shot.End.Add([&](ProjectileBase&, bool) { ++ends; });
        RunFor(c.fadeOutTime);
        shot.FadeOut(c.premature);
        // The second request carries the opposite flag and must change nothing: End is raised once
        // per life.
        shot.FadeOut(!c.premature);
        Follow(shot);
        EXPECT_EQ(Damage(victim), c.damage);
        EXPECT_EQ(ends, 1);
        // The same projectile may come back in the next round, and its handler would then write to
        // an `ends` that no longer exists.
        shot.End.Remove(counting);
    }
}

TEST_F(Volleys, AnEarlyEndCannotOvertakeTheNormalOneThatTheMovementWasAskedFor) {
    GameCharacter& shooter = SpawnAlly();
    ProjectileGroup& volley = LoadVolley(R"({"base": "test/stationary", "StationaryProjectile": {"Duration": 5}})");
    ProjectileBase& shot = *Fire(volley, shooter, Forward).at(0);
    std::vector<bool> ends;
    const Subscription recording = shot.End.Add([&](ProjectileBase&, bool premature) { ends.push_back(premature); });
    RunFor(0.5);
    // The ordinary end is asked for first and the early one right behind it, with no frame in
    // between. End has to be raised once and report the ordinary one.
    shot.StartFading();
    shot.FadeOut(true);
    Follow(shot);
    EXPECT_EQ(ends, std::vector{false});
    shot.End.Remove(recording);
}

TEST_F(Volleys, AProjectileEndsWithItsSourceAndAControlledChildWithItsParent) {
    GameCharacter& shooter = SpawnAlly();
    const std::string moon = Define(R"({"base": "test/character", "SphereCollider": {"isTrigger": true},
        "CharacterProjectile": {"Duration": 60, "_isControlledByParent": true, "DistanceOffsetBase": 1}})");
    ProjectileBase& parent = Fire(fmt::format(R"({{"base": "test/circular", "CircularProjectile": {{"InitialTime": 60}},
        "ProjectileSpawner": {{"_spawnOnStart": true, "_projectileGroups": [{{"Projectile": "{}"}}]}}}})",
                                              moon),
                                  shooter);
    RunFor(0.5);
    const auto active = [] {
        return Game::Instance().ProjectilesTransform().GetComponentsInChildren<ProjectileBase>();
    };
    ASSERT_EQ(active().size(), 2u);
    // The order of the children is not relied on: whichever is not the parent is the child.
    ProjectileBase& child = *(active()[0] == &parent ? active()[1] : active()[0]);
    EXPECT_NEAR(Length(child.GetNode().Position()), 2.6f, 0.05f);

    // Both projectiles are set to last far longer than the test, so only the death of the source
    // can clear them within 0.2 seconds.
    Hurt(shooter, 100);
    RunFor(0.2);
    EXPECT_TRUE(active().empty());
}

TEST_F(Volleys, ASpawnerFiresAtHitsAndAtTheEndsThatItIsSetFor) {
    GameCharacter& shooter = SpawnAlly();
    GameCharacter& struck = SpawnDummy({0, 0, 3});
    GameCharacter& beside = SpawnDummy({1.2f, 0, 2.6f});
    // The two dummies are about 1.26 apart, so a blast of radius 1.5 at the struck one also
    // reaches the one beside it, which the shot itself passes by.
    const std::string blast = Define(R"({"base": "test/stationary", "CapsuleCollider": {"radius": 1.5}})");
    struct Case {
        const char* when;
        int struckHits, besideHits;
    };
    // On a hit the struck dummy is entered in the new group as already hit, so it takes the shot
    // but not the blast. At the end of the shot it takes both. That end is premature, since the
    // shot stops at the dummy, so the last case spawns no blast at all.
    for (const Case& c : {Case{R"("_spawnOnHit": true, "_hitCharacterIsAddedToGroupHit": true)", 1, 1},
                          Case{R"("_spawnOnEndPremature": true, "_spawnOnEndNotPremature": true)", 2, 1},
                          Case{R"("_spawnOnEndNotPremature": true)", 1, 0}}) {
        struck.SetHP(100);
        beside.SetHP(100);
        Fire(fmt::format(R"({{"base": "test/directional",
            "ProjectileSpawner": {{{}, "_projectileGroups": [{{"Projectile": "{}"}}]}}}})",
                         c.when, blast),
             shooter);
        RunFor(1);
        EXPECT_EQ(Damage(struck), c.struckHits * Power) << c.when;
        EXPECT_EQ(Damage(beside), c.besideHits * Power) << c.when;
    }
}

TEST_F(Volleys, ARicochetGoesToTheNearestNewEnemyInsideItsCone) {
    GameCharacter& shooter = SpawnAlly({0, 0, -4});
    const std::array enemies{&SpawnDummy({0, 0, 0}), &SpawnDummy({1.5f, 0, 2.5f}), &SpawnDummy({-2, 0, 0})};
    struct Case {
        const char* bouncer;
        std::array<int, 3> hits;
    };
    // From the first enemy the second is 2.9 away and 31 degrees off the line of flight, the third
    // 2 away and 90 degrees off. At 45 only the second fits; at 360 the nearer third wins, and
    // going on from there to the second takes 4.3, which needs the MaxDistance of 5. A MaxAngle of
    // 0 sets no limit, and the shot then goes to and fro until its four hits are used.
    for (const Case& c :
         {Case{R"("MaxAngle": 45)", {1, 1, 0}}, Case{R"("MaxAngle": 360)", {1, 0, 1}},
          Case{R"("MaxAngle": 360, "MaxDistance": 5)", {1, 1, 1}},
          Case{R"("MaxAngle": 0, "MaxDistance": 2.5, "MultipleBounceOnSameTarget": true)", {2, 0, 2}}}) {
        for (GameCharacter* enemy : enemies) enemy->SetHP(100);
        Follow(Fire(fmt::format(R"({{"base": "test/directional", "ProjectileBouncer": {{{}, "FadeOutIfFail": true}},
            "CharacterAreaHit": {{"_penetration": -1, "_maxHitCount": 4}}}})",
                                c.bouncer),
                    shooter));
        for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(Damage(*enemies[i]), c.hits[i] * Power) << c.bouncer;
    }
}

TEST_F(Volleys, DetectorsSpreadOverTheEnemiesOrGiveUp) {
    GameCharacter& shooter = SpawnAlly();
    const char* seeker = R"({"base": "test/directional", "DirectionalProjectile": {"_angularSpeedOverTime": 900},
        "ProjectileTargetDetector": {"_delay": 0, "_maxDistance": 6, "_spreadTargets": true, "_hitOnlyTarget": true,
                                     "_fadeOutIfNoTargetFound": true}})";
    // This has to run before any enemy is spawned. The detector then finds nobody, and the shot
    // fades within a few frames.
    EXPECT_LT(Follow(Fire(seeker, shooter)).size(), 5u);

    const std::array enemies{&SpawnDummy({0, 0, 2}), &SpawnDummy({0, 0, 4}), &SpawnDummy({-3, 0, -2})};
    RunFor(0.3);
    Fire(LoadVolley(seeker, R"("Count": 3, "_sharedHitCount": "PerProjectileGroup")"), shooter, Forward);
    RunFor(1.5);
    // Two of the enemies stand in line, yet each takes exactly one hit: every shot picks a target
    // of its own and passes through the others without harm.
    for (GameCharacter* enemy : enemies) EXPECT_EQ(Damage(*enemy), Power);
}

TEST_F(Volleys, ADetectorFindsNobodyOnceItsShotHasLostItsSource) {
    GameCharacter& shooter = SpawnAlly();
    SpawnDummy({2, 0, 2});
    // The look fades for 0.5 seconds, longer than the detector's delay of 0.3. The delay can
    // therefore run out while the shot is fading, and even then the dummy in reach must not become
    // its target.
    ProjectileBase& shot = Fire(R"({"base": "test/stationary", "ProjectileTargetDetector": {"_delay": 0.3},
        "StationaryProjectile": {"_projectileFXPrefab": "./Look"},
        "children": {"Look": {"base": "fx/shots/shot", "ProjectileFX": {"_fadeOutDuration": 0.5}}}})",
                                shooter);
    Follow(shot);
    EXPECT_FALSE(shot.TargetCharacter);
}

TEST_F(Volleys, ARicochetInFlightTakesANewCone) {
    GameCharacter& shooter = SpawnAlly({0, 0, -4});
    SpawnDummy();
    GameCharacter& beside = SpawnDummy({-2, 0, 0});
    ProjectileBase& shot = Fire(
        R"({"base": "test/directional", "ProjectileBouncer": {}, "CharacterAreaHit": {"_penetration": -1}})", shooter);
    RunFrames(3);
    // The angle is changed with the shot already under way. The second dummy lies 90 degrees off
    // the line of flight at the origin, and the bounce there has to go by the new 120.
    shot.GetComponent<ProjectileBouncer>()->MaxAngle = 120;
    Follow(shot);
    EXPECT_EQ(Damage(beside), Power);
}

TEST_F(Volleys, AChildShotLeavesAWallAlongItsNormal) {
    GameCharacter& shooter = SpawnAlly({3, 0, 0});
    // The shot meets the east wall at a slant, level with this one.
    GameCharacter& victim = SpawnDummy({0, 0, 2.5f});
    // The shot flies along x = 3 + z, so at x = 5.5 it is level with the victim's z of 2.5. The
    // child leaves at a right angle to the wall, straight west; a mirrored path would carry it
    // further north and past the victim.
    Fire(
        fmt::format(
            R"({{"base": "test/directional",
        "ProjectileSpawner": {{"_spawnOnEndPremature": true, "_projectileGroups": [{{"Projectile": "{}"}}]}}}})",
            Define(R"({"base": "test/directional", "DirectionalProjectile": {"_spawnDirection": "ParentHitNormal"}})")),
        shooter, {5, 0, 2});
    RunFor(2);
    EXPECT_EQ(Damage(victim), Power);
}

// The ability's only spawn is delayed by 5 seconds, which keeps the source executing its action
// for the length of the test.
TEST_F(Volleys, AShotEndsEarlyWhenItsSourcesActionIsCutShort) {
    GameCharacter& source = SpawnAlly({}, R"({"GameCharacterStats": {"Actions": ["./Channel"]}, "children": {"Channel":
        {"AbilityAction": {"_aimMode": "Direction", "_range": [0, 3], "_spawns": [{"_delay": 5}]}}}})");
    source.ExecuteAction(*source.Stats().Actions[0], Forward);
    ASSERT_TRUE(RunUntil([&] { return source.IsExecutingAction(); }));
    ProjectileBase& beam = Fire(
        R"({"base": "test/stationary", "StationaryProjectile": {"Duration": 60, "FadeOutOnSourceInterruption": true}})",
        source);
    RunFor(0.5);
    EXPECT_FALSE(beam.IsFadingOut());
    // The beam would last 60 seconds, and no frame runs before the check, so the interruption
    // itself has to start the fade-out.
    source.Stop(true);
    EXPECT_TRUE(beam.IsFadingOut());
}

TEST_F(Volleys, AScatteredOneFallsInsideItsRing) {
    const Shots& shots =
        Fire(LoadVolley(R"({"base": "test/stationary", "StationaryProjectile": {"RandomRadius": [2, 3]}})",
                        R"("Count": 20)"),
             SpawnAlly(), Forward);
    Vec3 sum;
    for (const ProjectileBase* shot : shots) {
        // The ring reaches from 2 to 3, which is 2.5 give or take 0.5; the extra thousandth allows
        // for rounding.
        EXPECT_NEAR(Length(shot->GetNode().Position()), 2.5f, 0.501f);
        sum += shot->GetNode().Position();
    }
    // Shots scattered all around largely cancel out in the sum, while twenty in one direction
    // would average at least 2.
    EXPECT_LT(Length(sum) / 20, 1.2f) << "they lie all around";
}

}  // namespace
