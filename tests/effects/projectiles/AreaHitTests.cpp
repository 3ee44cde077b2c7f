/*
 * Checks which characters a CharacterAreaHit hits, how often and how hard, and what its content
 * may not contain. The tests either fire a pooled volley along a row of dummies or place a lasting
 * zone at the origin, run some frames and compare the HP lost. Zones and characters outlive a loop
 * round, so tests with several cases restore HP, destroy the zone or rely on rounds that deal
 * nothing. The later tests cover throwing hit handlers, props, refused definitions, hit visuals
 * and the highlight prediction.
 */
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/visuals/HitFX.h"
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

class AreaHits : public CombatTest {
protected:
    /// A lasting volume of radius 2 at the origin that deals 10.
    CharacterAreaHit& PlaceZone(std::string_view members) {
        // fmt::format turns the doubled braces into single ones. The text in `members` lands
        // behind a comma inside the CharacterAreaHit object, so it has to be bare key-value pairs
        // without braces of their own.
        return Place<CharacterAreaHit>(fmt::format(R"({{"layer": "HitEffectPhysic",
            "SphereCollider": {{"isTrigger": true, "radius": 2}},
            "CharacterAreaHit": {{"_hitElement": "Raw", "_hitValueBase": 10, {}}}}})",
                                                   members));
    }
};

TEST_F(AreaHits, AShotWeakensAsItPiercesAndStopsAtItsLimit) {
    GameCharacter& shooter = SpawnAlly({0, 0, -3});
    // The array runs in the order in which the shot reaches the dummies: it starts at z = -3 and
    // flies towards greater z. The expected damage is therefore listed from the first hit to the
    // last.
    const std::array row{&SpawnDummy({0, 0, -1}), &SpawnDummy({0, 0, 1}), &SpawnDummy({0, 0, 3}),
                         &SpawnDummy({0, 0, 5})};
    struct Case {
        const char* limits;
        std::array<int, 4> damage;
    };
    // With a penetration of 5 the hits of 12 lose 5 each time: 12, 7, 2, and nothing is left for
    // the fourth. A penetration of -1 takes nothing away, so there the count of 2 is what ends the
    // shot. In the last case the multiplier goes 1, 0.75, 0.5 and stays at its minimum of 0.5,
    // which gives 12, 9, 6, 6.
    for (const Case& c :
         {Case{R"("_penetration": 5)", {12, 7, 2, 0}}, Case{R"("_penetration": -1, "_maxHitCount": 2)", {12, 12, 0, 0}},
          Case{R"("_penetration": -1, "_hitMultiplierAddPerHit": -0.25, "_minHitMultiplier": 0.5)", {12, 9, 6, 6}}}) {
        ProjectileGroup& volley =
            LoadVolley(fmt::format(R"({{"base": "test/directional", "CharacterAreaHit": {{{}}}}})", c.limits));
        // The same volley is fired once per frame rate and has to give the same numbers, so
        // neither the step length nor the earlier shot may influence the order or the strength of
        // the hits.
        for (const int fps : {30, 60}) {
            SetFps(fps);
            for (GameCharacter* dummy : row) dummy->SetHP(100);
            Follow(*Fire(volley, shooter, Forward).at(0));
            for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(Damage(*row[i]), c.damage[i]) << c.limits;
        }
    }
}

TEST_F(AreaHits, FiltersChooseWhoIsHit) {
    GameCharacter& source = SpawnAlly();
    GameCharacter& friendly = SpawnAlly({-1, 0, 0});
    GameCharacter& enemy = SpawnDummy({1, 0, 0});
    GameCharacter& wetFlyer = SpawnDummy({0, 0, -1});
    // One endless effect makes this dummy both flying and tagged, so it serves the flying filter
    // as well as the two tag filters. It is added once and has to last through all the cases.
    wetFlyer.AddEffect(LoadEffect(R"({"type": "StatsEffect", "_duration": "Infinity", "_tags": ["effects/tags/water"],
        "_statsModifiers": {"Flying": true}})"),
                       nullptr);
    // The order matches the four numbers of each case. All of them stand within 1 of the origin,
    // well inside the radius of 2, so a 0 can only come from a filter.
    const std::array all{&source, &friendly, &enemy, &wetFlyer};

    struct Case {
        const char* filter;
        bool hasSource;
        std::array<int, 4> damage;
    };
    // Without a source there are no sides, and everybody is hit. `_affectsAllies` reaches the
    // source as well, although `_affectsSelf` is not set in that case. In the last case the
    // distance counts as a share of the radius: at the centre the curve gives 2 and hence 20,
    // while 1 of 2 is halfway along, gives 1 and hence 10.
    for (const Case& c : {Case{R"("_hitValuePSFRatio": 5)", false, {15, 15, 15, 15}},
                          Case{R"("_affectsSelf": true, "_affectsFlyingCharacters": false)", true, {10, 0, 10, 0}},
                          Case{R"("_affectsAllies": true, "_affectsEnemies": false)", true, {10, 10, 0, 0}},
                          Case{R"("_requiredEffectTags": ["effects/tags/water"])", true, {0, 0, 0, 10}},
                          Case{R"("_forbiddenEffectTags": ["effects/tags/water"])", true, {0, 0, 10, 0}},
                          Case{R"("_hitMultiplierByDistance": [[0, 2], [1, 0]])", false, {20, 10, 10, 10}}}) {
        for (GameCharacter* character : all) character->SetHP(100);
        CharacterAreaHit& zone = PlaceZone(c.filter);
        // The source has to be known before the first frame runs, because self, ally and enemy are
        // told apart by it.
        if (c.hasSource) zone.SetSource(&source);
        RunFrames(3);
        // A zone lasts, so one left over from this case would go on hitting in the next and spoil
        // its numbers.
        zone.GetNode().DestroyNow();
        for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(Damage(*all[i]), c.damage[i]) << c.filter << ' ' << i;
    }
}

TEST_F(AreaHits, AnObstacleShieldsUnlessTheAreaHitsThroughIt) {
    // The map is centred on the origin with one unit per cell, and its top row has the greatest z.
    // The `o` in the fourth of nine rows thus lies at z = 1, between the zone's centre and the
    // dummy at z = 2.
    LoadRoom({"..^..", ".....", ".....", "..o..", ".....", ".....", ".....", ".....", "..@.."});
    GameCharacter& hidden = SpawnDummy({0, 0, 2});
    // The blocked round comes first and deals nothing. Its zone can therefore stay in place, and
    // the HP needs no reset before the second round.
    for (const bool through : {false, true}) {
        PlaceZone(fmt::format(R"("_hitThroughObstacles": {})", through));
        RunFrames(3);
        EXPECT_EQ(Damage(hidden), through ? 10 : 0);
    }
}

TEST_F(AreaHits, WhoStaysInsideIsHitAtIntervalsAndLosesEndlessEffectsOnLeaving) {
    GameCharacter& victim = SpawnDummy({1, 0, 0});
    CharacterAreaHit& zone = PlaceZone(R"("_invulnerabilityDuration": 0.5, "_effects": [{"_effect":
        {"type": "StatsEffect", "_duration": "Infinity", "_statsModifiers": {"Silence": true}}}])");
    // Hits fall at about 0, 0.5 and 1 second, and the next would be due at 1.5. Stopping at 1.25
    // keeps clear of both neighbours, so three hits of 10 are certain.
    RunFor(1.25);
    EXPECT_EQ(Damage(victim), 30);
    EXPECT_TRUE(victim.Stats().IsSilenced());

    // The filter fails from now on, though no stats change tells the area.
    zone.IgnoredCharacter = victim;
    // The victim leaves the radius of 2 while it is being ignored. Its endless effect has to go
    // all the same, since nothing else would ever end it.
    victim.WarpTo({4, 0, 0}, {});
    RunFrames(3);
    zone.IgnoredCharacter = nullptr;
    // This is twice the hit interval, so a victim that the zone still believed to be inside would
    // be hit again and the damage would pass 30.
    RunFor(1);
    EXPECT_FALSE(victim.Stats().IsSilenced());
    EXPECT_EQ(Damage(victim), 30);

    // Coming back counts as a new entry: the hit falls within three frames and the effect is given
    // again, which the check after switching off depends on.
    victim.WarpTo({1, 0, 0}, {});
    RunFrames(3);
    EXPECT_EQ(Damage(victim), 40);
    // No frame runs between this and the check, so disabling the zone has to take the effect away
    // at once.
    zone.SetEnabled(false);
    EXPECT_FALSE(victim.Stats().IsSilenced());
}

TEST_F(AreaHits, AHandlerThatThrowsEndsItselfOnlyAndTheHitIsCounted) {
    const std::array targets{&SpawnDummy({0, 0, -1}), &SpawnDummy({0, 0, 1})};
    Node& eavesdropper = Node::Create("Eavesdropper");
    // The reference outlives its node on purpose. Calling Name() through it inside the second
    // handler is what raises the error about a destroyed object.
    const Ref<Node> gone = Node::Create("Gone");
    gone->DestroyNow();
    std::string heard;
    for (GameCharacter* target : targets) {
        target->PostHit.Add([&](GameCharacter&, const HitResult&, Vec3, GameCharacter*) { heard += 'a'; });
        // This handler is registered with a node as its owner, and that node's name has to turn up
        // in the trace of the logged error.
        target->PostHit.Add(&eavesdropper,
                            [&](GameCharacter&, const HitResult&, Vec3, GameCharacter*) { heard += gone->Name(); });
        target->PostHit.Add([&](GameCharacter&, const HitResult&, Vec3, GameCharacter*) { heard += 'c'; });
    }
    std::vector<LogMessage> errors;
    const Subscription listener = Log::Received().Add([&](const LogMessage& message) {
        if (message.Type != LogType::Log && message.Type != LogType::Warning) errors.push_back(message);
    });
    ExpectError("destroyed object");

    // The first hit reaches the limit, so the area is off before the second target's contact.
    PlaceZone(R"("_maxHitCount": 1)");
    RunFrames(3);
    // The listener writes into the local `errors`, so it must be taken off before the test
    // returns.
    Log::Received().Remove(listener);
    // The throwing handler adds nothing, yet the one behind it still runs. Only one target is
    // heard; had the exception kept the hit from being counted, the other would be hit too and the
    // text would be "acac".
    EXPECT_EQ(heard, "ac");
    // Both targets are equally far from the centre and either may be hit first, so only the sum is
    // fixed.
    EXPECT_EQ(Damage(*targets[0]) + Damage(*targets[1]), 10);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0].Trace, testing::HasSubstr("Eavesdropper"));
}

TEST_F(AreaHits, PropsUseUpPenetrationAndASpentShotBreaksNoMore) {
    // The return value is the part of the asked amount that the area can still deal. Unlimited
    // penetration grants all 50, and an area that does not affect props grants 0.
    EXPECT_EQ(PlaceZone(R"("_penetration": -1)").ApplyPenetrationOnProps(50), 50);
    EXPECT_EQ(PlaceZone(R"("_affectProps": false)").ApplyPenetrationOnProps(50), 0);
    CharacterAreaHit& shot = PlaceZone(R"("_penetration": 5)");
    // Of the 5 units 2 are used here, so the next call gets only the remaining 3. That uses the
    // area up and switches it off, and from then on each call yields 0.
    EXPECT_EQ(shot.ApplyPenetrationOnProps(2), 2);
    EXPECT_EQ(shot.ApplyPenetrationOnProps(50), 3);
    EXPECT_FALSE(shot.IsEnabled());
    EXPECT_EQ(shot.ApplyPenetrationOnProps(50), 0);
}

TEST_F(AreaHits, ContentThatWouldFailSilentlyIsRefused) {
    struct Case {
        const char* json;
        const char* complaint;
    };
    // Each entry carries a single fault and a fragment of the message it has to cause. A speed of
    // 30, for instance, is a whole unit per frame at 30 frames a second, which is wider than a
    // character of radius 0.3. In the last entry the distance of greatest force, 4, lies beyond
    // that of least force, 1.2.
    for (const Case& c :
         {Case{R"({"base": "test/directional", "active": true})", "must be inactive"},
          Case{R"({"base": "test/directional", "layer": "Default"})", "HitEffectPhysic"},
          Case{R"({"base": "test/directional", "CharacterAreaHit": {"enabled": true}})", "must start off"},
          Case{R"({"base": "test/directional", "DirectionalProjectile": {"_speedOverTime": 30}})", "skips characters"},
          Case{R"({"base": "test/directional", "CharacterAreaHit": {"_hitFXPrefab": "fx/status/burn"}})",
               "must not loop"},
          Case{R"({"base": "test/stationary", "StationaryProjectile": {"DangerDisplay": "Physical"}})",
               "danger circle"},
          Case{R"({"base": "test/stationary", "ProjectileSpawner": {"_spawnOnHit": true,
                 "_projectileGroups": [{"Projectile": "."}]}})",
               "its own projectile"},
          Case{R"({"base": "test/stationary", "CharacterAreaHit": {"_effects": [{"_effect": "effects/push-apart"}]}})",
               "give an _intensity"},
          Case{R"({"type": "StatsEffect", "_requireMoving": true})", "_requireActiveUpdate"},
          Case{R"({"type": "GroupEffect", "_effects": [{"type": "StatsEffect"}, {"type": "StatsEffect"}]})",
               "only the last"},
          Case{R"({"type": "PreKillTriggerEffect", "_cancelKill": true})", "die again"},
          Case{R"({"AttackAction": {"Type": "Carbine", "ProjectileGroup": {"Projectile": "./Shot"}}, "children":
                 {"Shot": {"base": "projectiles/weapons/carbine", "CharacterAreaHit": {"_maxHitCount": 1}}}})",
               "piercing and ricochet"},
          Case{R"({"AttackAction": {"Type": "Revolver", "ProjectileGroup": {"Projectile": "./Shot"}}, "children":
                 {"Shot": {"base": "test/stationary"}}})",
               "DirectionalProjectile"},
          Case{R"({"AttackAction": {"Type": "Shotgun", "ProjectileGroup": {"Projectile": "./Shot",
                 "_isInterruptable": false}}, "children": {"Shot": {"base": "projectiles/weapons/shotgun"}}})",
               "Count of 3"},
          Case{R"({"base": "services/game-data", "GameData": {"_passHitEffect": {"type": "StatsEffect",
                 "_duration": 1, "_statsModifiers": {"PassHitEffect": true}}}})",
               "_duration of 0"},
          Case{R"({"base": "services/game-data", "GameData": {"_passHitEffect": {"type": "StatsEffect",
                 "_intensity": 0, "_statsModifiers": {"PassHitEffect": true}}}})",
               "an _intensity of its own"},
          Case{R"({"base": "services/game-data", "GameData": {"_passHitEffect": {"type": "StatsEffect"}}})",
               "sets PassHitEffect"},
          Case{R"({"base": "services/game-data", "GameData": {"_pushCharacterDepenetration": {"type": "ControlEffect",
                 "_distanceMinForce": 1.2, "_distanceMaxForce": 4, "_speedMaxForce": 6}}})",
               "below 1.2"}}) {
        Content::FindObject(Define(c.json));
        ExpectError(c.complaint);
    }
}

TEST_F(AreaHits, TheOrientationModePlacesAndTurnsTheHitVisual) {
    GameCharacter& source = SpawnAlly({-4, 0, 1});
    GameCharacter& victim = SpawnDummy({0, 0, 1});
    // Source and victim share z = 1, so the point of the victim's edge nearest the source lies one
    // radius to the west, and the direction from source to victim is exactly Right.
    const Vec3 facingSource{-victim.Stats().Radius, 0, 1};
    const std::string spark = Define(R"({"HitFX": {}, "ParticleSystem": {"loop": false, "duration": 0.1, "rate": 0}})");
    struct Case {
        const char* mode;
        Vec3 point, forward;
    };
    for (const Case& c : {Case{"ColliderPosition", {}, Forward}, Case{"SourcePosition", facingSource, Right},
                          Case{"SourcePositionNoRotation", facingSource, Forward}}) {
        CharacterAreaHit& zone =
            PlaceZone(fmt::format(R"("_hitOrientationMode": "{}", "_hitFXPrefab": "{}")", c.mode, spark));
        zone.SetSource(&source);
        RunFrames(2);
        const Ref<HitFX> visual = Scenes::FindComponent<HitFX>();
        ASSERT_TRUE(visual) << c.mode;
        EXPECT_THAT(visual->GetNode().Position(), IsNear(c.point, 0.01f)) << c.mode;
        EXPECT_THAT(visual->GetNode().Forward(), IsNear(c.forward, 0.01f)) << c.mode;
        // FindComponent takes whichever HitFX it meets, so the visual must be gone before the next
        // case looks for its own.
        visual->Unspawn();
        zone.GetNode().DestroyNow();
    }
}

TEST_F(AreaHits, ThePredictionLightsTheNearestByHowHardTheyWouldBeHit) {
    std::vector<Ref<GameCharacterFX>> looks;
    for (const float z : {5, 1, 3}) looks.emplace_back(GameCharacterFX::From(&SpawnDummy({4, 0, z})));
    // The checks read this copy, so they hold in whatever order the call leaves `looks`.
    const std::vector byPlace = looks;
    // Seen from (4, 0, 0) the three stand 5, 1 and 3 away. The nearest gets the full 1, the next 1
    // - 0.25 = 0.75, and the limit of two hits leaves the farthest dark.
    PlaceZone(R"("_maxHitCount": 2, "_hitMultiplierAddPerHit": -0.25)").DefaultHighlightUpdate({4, 0, 0}, looks);
    EXPECT_EQ(std::tuple(byPlace[0]->Highlighting(), byPlace[1]->Highlighting(), byPlace[2]->Highlighting()),
              std::tuple(0, 1, 0.75f));
}

}  // namespace
