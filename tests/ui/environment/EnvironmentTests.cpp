/*
 * Places plants, props, lights and particles near characters and checks how the surroundings
 * react. Movement is done by warping a character and then letting time run, so each effect is read
 * after it has settled. Several loops end on a state already visited, to show that an effect is
 * undone as well as applied. Where a component picks at random, the test checks the set of
 * permitted results or the difference between two copies.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/GameCamera.h"
#include "game/run/map/Map.h"
#include "game/ui/environment/BrushEnvironmentFX.h"
#include "game/ui/environment/RunSmokeFX.h"
#include "game/ui/environment/WindEffectSpriteAnimation.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

using EnvironmentTest = ActionTest;

TEST_F(EnvironmentTest, EveryKindOfPlantLeansAwayFromWhoeverWalksIntoIt) {
    struct Kind {
        const char* plant;
        const char* component;
        std::function<float(Node&)> lean;
    };
    const auto picture = [](Node& plant) { return plant.GetComponentInChildren<SpriteRenderer>(); };
    // Each kind shows its lean by other means, so each brings a function that turns it into one
    // signed number: negative to the left, positive to the right.
    const Kind kinds[] = {
        {"sprig", "WindEffectAnimation", [](Node& plant) { return plant.Find("Stem")->Up().x; }},
        {"bluebell", "WindEffectSpriteAnimationNew",
         [&](Node& plant) { return picture(*plant.Find("Picture"))->Properties().GetFloat(PropertyId("_Bending")); }},
        {"bush", "WindEffectSpriteAnimation",
         [&](Node& plant) {
             const SpriteRenderer& shown = *picture(*plant.Find("Picture"));
             // The last character of the sprite's name is its frame, with 3 as the upright one. A
             // frame ending in 5 reads 2, or -2 when flipped.
             return static_cast<float>((shown.GetSprite()->Name().back() - '3') * (shown.FlipX ? -1 : 1));
         }},
    };
    GameCharacter& walker = SpawnPlayer({0, 0, -4});
    for (const Kind& kind : kinds) {
        for (const float side : {-1.f, 1.f}) {
            // Too heavy for any wind.
            Node& plant = Place(fmt::format(R"({{"base": "props/plants/{}", "{}": {{"_mass": 3, "_strength": 1}}}})",
                                            kind.plant, kind.component));
            // Settles the plant with the walker out of reach, so that a later lean can come from
            // the walker alone.
            RunFor(0.5);
            EXPECT_NEAR(kind.lean(plant), 0, 0.06f) << kind.plant;
            walker.WarpTo({side * 0.5f, 0, 0}, {});
            RunFor(0.25);
            // Multiplying by the side folds both directions into one test: with the walker at +0.5
            // the lean must be negative, at -0.5 positive.
            EXPECT_LT(kind.lean(plant) * side, -0.03f) << kind.plant << " from " << side;
            // The walker must be away before the next plant is placed, or that plant would not
            // begin upright.
            walker.WarpTo({0, 0, -4}, {});
            plant.DestroyNow();
        }
    }
}

TEST_F(EnvironmentTest, ABushDarkensNearThePlayerButNotNearAMonster) {
    const auto& bush = Place<WindEffectSpriteAnimation>(R"({"base": "props/plants/bush", "position": [0, 0, 6]})");
    // The monster stands beside the bush throughout, so the white expected in the first round
    // already shows that it has no effect.
    SpawnDummy({1, 0, 6});
    GameCharacter& player = SpawnPlayer({0, 0, -7});
    // Far, near, then far again: the last round checks that the tint goes back.
    for (const auto& [z, tint] :
         {std::pair{-7.f, Color::White}, {5.f, BrushEnvironmentFX::FadeColor}, {-7.f, Color::White}}) {
        player.WarpTo({0, 0, z}, {});
        RunFor(1);
        EXPECT_NEAR(bush.Color().r, tint.r, 0.001f) << z;
    }
}

TEST_F(EnvironmentTest, RunningRaisesNoDustInWater) {
    // Seven columns centred on the origin put the water at x -3 and -2, so -2.5 is in it and 1 is
    // on dry ground.
    LoadRoom({"...^...", "~~.....", "~~.....", "~~.....", "...@..."});
    const Node& smoke = SpawnHero({1, 0, 0}).GetComponentInChildren<RunSmokeFX>()->GetNode();
    for (const float x : {-2.5f, 1.f}) {
        Hero->WarpTo({x, 0, 0}, {});
        RunFor(1);
        EXPECT_EQ(smoke.IsActiveSelf(), x > 0);
    }
}

TEST_F(EnvironmentTest, ADarkAreaDimsTheRoomOnlyWhileItIsInView) {
    // Called for its effect alone: whether the area is in view depends on there being a camera.
    GameCamera::Instance();
    Node& area = Place(
        R"({"SpriteRenderer": {"sprite": "textures/soft-disc"}, "DarkenFX": {"_intensity": 0.6, "_duration": 0.2}})");
    RunFor(1);
    // Full light less the intensity of 0.6 leaves 0.4, reached well within the second because the
    // change takes 0.2 s.
    EXPECT_NEAR(Map::Instance().LightIntensity(), 0.4f, 0.001f);
    area.SetPosition({100, 0, 0});
    RunFor(1);
    EXPECT_EQ(Map::Instance().LightIntensity(), 1);
}

TEST_F(EnvironmentTest, PropsChooseTheirLookOnceAndCopiesDoNotSwayInStep) {
    // Held by Ref because culling destroys one of these nodes, and a Ref to a destroyed node tests
    // as false.
    const Ref<Node> facingAway = Place(R"({"PropsCulling": {}})");
    const Ref<Node> sideways = Place(R"({"PropsCulling": {}, "rotation": [0, 90, 0]})");
    Node& rock = Place(R"({"PropsRandomizer": {"_variantsMeshTransforms": ["./A", "./B", "./C"], "_isRock": true,
        "_propsReflectionTransform": "./Reflection"},
        "children": {"Reflection": {}, "A": {"active": false}, "B": {"active": false}, "C": {"active": false}}})");
    const auto sprig = [&] { return &Place<Animator>(R"({"base": "props/plants/sprig"})"); };
    const Animator *one = sprig(), *other = sprig();
    RunFrames(3);

    EXPECT_TRUE(!facingAway && sideways);
    // Of the four children, the reflection and one variant remain; the two variants not chosen are
    // removed, not merely hidden.
    ASSERT_EQ(rock.ChildCount(), 2);
    EXPECT_TRUE(rock.Child(1).IsActiveSelf());
    EXPECT_THAT(rock.Child(0).LocalPosition().y, testing::AnyOf(0.6f, 0.8f, 1.f));
    // The drawn height is shared with opposite signs: if one sits at 0.8, the other sits at -0.8.
    EXPECT_EQ(rock.Child(1).LocalPosition().y, -rock.Child(0).LocalPosition().y);

    const float before = one->CurrentState().NormalizedTime;
    // Both sprigs started together, so a difference in phase must come from their own random
    // offsets.
    EXPECT_GT(std::abs(before - other->CurrentState().NormalizedTime), 0.01f);
    RunFrames(3);
    // Three frames may move the animation on by about 0.03. Drawing a new offset every frame would
    // throw it much further.
    EXPECT_NEAR(one->CurrentState().NormalizedTime, before + 0.03f, 0.025f) << "It must draw only once.";
}

TEST_F(EnvironmentTest, EmissionFollowsTheVolumeUnlessThatBeganAtNothing) {
    // Doubling the scale makes the volume 2 * 2 * 2 = 8 times as large, so 10 becomes 80. From a
    // scale of 0 there is no ratio to take, and the rate stays at 10.
    for (const auto& [scale, rate] : {std::pair{1, 80.f}, {0, 10.f}}) {
        auto& system = Place<ParticleSystem>(fmt::format(
            R"({{"scale": {}, "ParticleSystem": {{"rate": 10, "scaling": "Shape"}}, "ParticleSystemEmissionScaler": {{}}}})",
            scale));
        // The scaler must know its starting volume before this change; measured afterwards, the
        // ratio would be 1.
        system.GetNode().SetLocalScale(Vec3(2));
        RunFrames(2);
        EXPECT_EQ(system.Rate, rate);
    }
}

}  // namespace
