/*
 * Spawns combat effects from shipped content through the pool, plays them on characters or bodies,
 * and checks what they show and that they come back whole. A life runs from spawning an effect,
 * over starting it and running frames, to AvailableAtPool turning true. Several tests go through a
 * second life, because what one life leaves behind in a pooled object shows only in the next. The
 * trail and shard tests keep references from the first life for that.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/materials/Material.h"
#include "game/effects/visuals/HitFX.h"
#include "game/run/GameSettings.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/ShardsExplosionFX.h"
#include "game/ui/fx/WaterReflectionFX.h"
#include "tests/support/CombatTest.h"
#include "toolkit/pool/Pool.h"

using namespace engine;
using namespace game;
using toolkit::Pool;

namespace {

class Visuals : public CombatTest {
protected:
    // The effect is spawned inactive, with a new Body node for each call, and sets off only with
    // PlayExplosion. The blow is given at z = -0.5, which is why the chips are later expected to
    // face Forward.
    ShardsExplosionFX& Explode(std::string_view id) {
        auto& shards = Pool::Instance().SpawnInactive(Content::Load<ShardsExplosionFX>(id), &Node::Create("Body"));
        shards.PlayExplosion({0, 0, -0.5f});
        return shards;
    }
    static bool IsAbstract(const std::string& id) { return Content::Text(id)->Find("abstract"); }
};

TEST_F(Visuals, EveryShippedHitVisualShowsInEachLifeAndReturnsToThePool) {
    GameCharacter& target = SpawnAlly();
    for (const std::string& id : Content::List("fx/")) {
        HitFX* original = IsAbstract(id) ? nullptr : Content::Find<HitFX>(id);
        // Visuals without particles are passed over, since a particle count is what this test goes
        // by.
        if (!original || !original->GetComponentInChildren<ParticleSystem>()) continue;
        for (int life = 0; life < 2; ++life) {
            HitFX& visual = Pool::Instance().Spawn(*original);
            visual.StartFX(target, nullptr);
            const ParticleSystem& first = *visual.GetComponentInChildren<ParticleSystem>();
            EXPECT_TRUE(RunUntil([&] { return first.ParticleCount() > 0; }, 0.5)) << id;
            // A looping visual must still have particles after 2 seconds and is then stopped by
            // hand; another has to end by itself. Either way it gets 4 seconds to return.
            if (first.Loop) {
                RunFor(2);
                EXPECT_GT(first.ParticleCount(), 0) << id;
                visual.StopFX();
            }
            EXPECT_TRUE(RunUntil([&] { return visual.AvailableAtPool(); }, 4)) << id;
        }
    }
}

TEST_F(Visuals, TheReadyProjectilesHitInEachLifeAndReturnToThePool) {
    GameCharacter& source = SpawnDummy();
    GameCharacter& target = SpawnAlly({0, 0, 1.5f});
    for (const char* name : {"orb", "needle", "lob", "shockwave", "swipe"}) {
        ProjectileGroup volley;
        volley.Projectile = Content::Load<ProjectileBase>(fmt::format("projectiles/hostile/{}", name));
        for (int life = 0; life < 2; ++life) {
            target.SetHP(100);
            Follow(*Fire(volley, source, target.PositionCenter()).at(0));
            EXPECT_GT(Damage(target), 0) << name;
        }
    }
}

TEST_F(Visuals, AHitVisualFollowsScalesAndShowsItsTargetsSide) {
    GameCharacter& giant = SpawnDummy({}, R"({"GameCharacterStats": {"Radius": 0.6}})");
    HitFX& visual = Pool::Instance().Spawn(Load<HitFX>(R"({"base": "fx/status/burn", "HitFX": {"_position": "Ground",
        "_followCharacter": "PositionAndRotation", "_scaleCoefficient": 2, "_instantFadeOut": true,
        "_discernTeam": true, "_allyFX": "./Ally", "_enemyFX": "./Enemy"},
        "children": {"Ally": {"active": false}, "Enemy": {"active": false}}})"));
    visual.StartFX(giant, nullptr);
    // The move comes after StartFX, so only a visual that follows passes. A turn of 90 degrees
    // about y takes Forward to Right.
    giant.WarpTo({2, 0, 1}, Euler(0, 90, 0));
    RunFrames(2);
    Node& node = visual.GetNode();
    EXPECT_THAT(node.Position(), IsNear(Vec3(2, 0, 1), 0.05f));
    EXPECT_THAT(node.Forward(), IsNear(Right, 0.01f));
    EXPECT_NEAR(node.LocalScale().x, 1.66f, 0.001f);
    EXPECT_TRUE(node.Find("Enemy")->IsActiveSelf() && !node.Find("Ally")->IsActiveSelf());
    // Nobody on the player's side sees the giant.
    EXPECT_FALSE(visual.GetComponentInChildren<ParticleSystem>()->Emitting);

    // With _instantFadeOut the visual is back in the pool as soon as StopFX returns, with no frame
    // run in between.
    visual.StopFX();
    EXPECT_TRUE(visual.AvailableAtPool());
    // Had this child stayed on, a next life on an ally would show both sides.
    EXPECT_FALSE(node.Find("Enemy")->IsActiveSelf());
}

TEST_F(Visuals, ATrailWhoseFadeWasCutShortIsWholeInTheNextLife) {
    GameCharacter& source = SpawnAlly();
    ProjectileGroup& volley = LoadVolley(R"({"base": "projectiles/hostile/orb"})");
    ProjectileBase& shot = *Fire(volley, source, Forward).at(0);
    const TrailRenderer& trail = *shot.GetComponentInChildren<TrailRenderer>();
    const float designed = trail.StartColor.a;
    RunFor(0.2);
    shot.FadeOut(true);
    RunFrames(4);
    // Proves that the fade had begun; without it the last check would say nothing.
    ASSERT_LT(trail.StartColor.a, designed);
    shot.Unspawn();

    // The new shot is not looked at itself: trail still refers to the first one, which the pool is
    // expected to hand out again.
    Fire(volley, source, Forward);
    RunFrames(2);
    EXPECT_EQ(trail.StartColor.a, designed);
}

TEST_F(Visuals, ShardsScatterFadeAndAreWholeAgainEvenAtALowerQuality) {
    ShardsExplosionFX& shards = Explode("fx/shards/large");
    const Node& piece = shards.GetComponentInChildren<RigidBody>()->GetNode();
    const Material& material = *piece.GetComponent<MeshRenderer>()->SharedMaterial();
    const Vec3 start = piece.LocalPosition();
    RunFor(3.65);
    EXPECT_GT(Distance(piece.LocalPosition(), start), 0.5f);
    EXPECT_NEAR(piece.Position().y, 0.1f, 0.15f);
    EXPECT_NEAR(material.GetColor().a, 0.5f, 0.15f);
    // 3.65 + 0.25 = 3.9 seconds: about half faded a moment ago, the burst is now over.
    RunFor(0.25);
    ASSERT_TRUE(shards.AvailableAtPool());

    GameSettings::Instance().SetGraphicsQuality(GameSettings::GraphicsQualityType::Low);
    // piece, material and start were taken in the first life, so they serve the second only if it
    // is the same object.
    ASSERT_EQ(&Explode("fx/shards/large"), &shards);
    EXPECT_EQ(piece.LocalPosition(), start);
    RunFor(3.65);
    // At low quality the shards do not fade: at the moment when alpha was about 0.5 before, it is
    // still 1.
    EXPECT_EQ(material.GetColor().a, 1);
    EXPECT_TRUE(material.Keywords().empty());
}

TEST_F(Visuals, AWeakDeviceGetsHalfTheShardsAndParticlesFaceAwayFromTheBlow) {
    GameSettings::Instance().SetSpecLevel(GameSettings::SpecLevelType::Low);
    const std::vector<RigidBody*> kept = Explode("fx/shards/large").GetComponentsInChildren<RigidBody>();
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_NEAR(kept[0]->GetNode().LocalScale().x, 1.2f * 1.5f, 0.001f);

    ShardsExplosionFX& chips = Explode("fx/shards/small");
    EXPECT_THAT(chips.GetNode().Forward(), IsNear(Forward, 0.001f));
    RunFor(4.1);
    EXPECT_TRUE(chips.AvailableAtPool());
}

TEST_F(Visuals, ACharacterHasAReflectionExactlyWhileItIsRegistered) {
    GameCharacter& character = SpawnAlly({2, 0, 1});
    RunFrames();
    const auto reflections = [] { return GameFX::Instance().GetComponentsInChildren<WaterReflectionFX>(); };
    ASSERT_EQ(reflections().size(), 1u);
    EXPECT_THAT(reflections()[0]->GetNode().Position(), IsNear(Vec3(2, 0, 1), 0.01f));
    Kill(character);
    EXPECT_TRUE(reflections().empty());
}

}  // namespace
