/*
 * Plays particle systems and a trail through simulated time, then checks what is left: counts,
 * liveness, resting heights and bounds. Each test places a node from JSON, steps it with RunFor or
 * RunFrames and reads the component afterwards, so a change to a node shows only once frames have
 * run.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, EmissionDoesNotDependOnTheFrameRate) {
    // A burst of 3 and one of 2 times 3 make 9. Looping every 0.7 seconds bursts at 0, 0.7 and
    // 1.4, so three bursts of 5 make 15 within the two seconds.
    const std::pair<std::string, int> cases[] = {
        {R"("rate": 20.5)", 20},
        {R"("bursts": [[0, 3], [0.5, 2, 3, 0.1]], "delay": 0.3)", 9},
        {R"("bursts": 5, "loop": true, "duration": 0.7)", 15},
        {R"("bursts": 500, "maxParticles": 64)", 64},
        {R"("bursts": 5, "emitting": false)", 0},
    };
    for (const int fps : {20, 60}) {
        SetFps(fps);
        for (const auto& [fields, count] : cases) {
            // With an endless lifetime nothing dies, so the count at the end is all that was
            // emitted.
            auto& system = Place<ParticleSystem>(R"({"ParticleSystem": {"lifetime": "Infinity", )" + fields + "}}");
            RunFor(2);
            EXPECT_EQ(system.ParticleCount(), count) << fields << " at " << fps;
        }
    }
}

TEST_F(ParticleTest, AHiddenSystemRunsToItsEndAndReportsItAfterItsChildren) {
    auto& system = Place<ParticleSystem>(R"({"ParticleSystem": {"bursts": 4, "lifetime": 0.2, "reportsStop": true},
        "children": {"Smoke": {"ParticleSystem": {"bursts": 1, "lifetime": 1}}}})");
    int stops = 0;
    system.Stopped.Add([&] { ++stops; });
    system.SetEnabled(false);
    RunFor(0.5);
    EXPECT_FALSE(system.IsAlive(ParticleSystem::Reach::Self));
    // The child's particle lives for 1 second, so at 0.5 the pair is alive although the parent
    // alone is not.
    EXPECT_TRUE(system.IsAlive());
    system.SetEnabled(true);
    RunFor(2);
    EXPECT_EQ(stops, 1);

    system.GetNode().SetActive(false);
    system.GetNode().SetActive(true);
    system.GetNode().SetPosition({9, 0, 0});
    RunFrames();
    ASSERT_EQ(system.ParticleCount(), 4);
    EXPECT_EQ(system.Particles()[0].Position, Vec3(9, 0, 0)) << "it was placed after being activated";
}

TEST_F(ParticleTest, CoinsBounceComeToRestAndCanBeTakenOver) {
    for (const std::string space : {"World", "Local"}) {
        auto& coins = Place<ParticleSystem>(R"({"position": [0, 1, 0], "ParticleSystem": {"bursts": 6, "shape": "Cone",
            "speed": 8, "gravity": 3.6, "collides": true, "size": 0.4, "lifetime": "Infinity", "space": ")" +
                                            space + "\"}}");
        int hits = 0;
        coins.Collided.Add([&](float) { ++hits; });
        RunFor(3);
        // The count is taken and reset, so that the next check sees only the hits of the fourth
        // second.
        EXPECT_GT(std::exchange(hits, 0), 0);
        RunFor(1);
        EXPECT_EQ(hits, 0);
        // Half the size of 0.4 holds a resting centre at world height 0.2, which is -0.8 from a
        // node at height 1.
        for (const Particle& coin : coins.Particles())
            EXPECT_NEAR(coin.Position.y, space == "World" ? 0.2f : -0.8f, 0.01f);

        coins.RemoveParticles([](Particle&) { return true; });
        EXPECT_FALSE(coins.IsAlive());
    }
}

TEST_F(ParticleTest, ATrailCoversTheWayOfItsLifetimeAndThenShrinksAway) {
    auto& trail = Place<TrailRenderer>(R"({"TrailRenderer": {"lifetime": 0.5, "width": 0}})");
    for (int frame = 1; frame <= 60; ++frame) {
        trail.GetNode().SetPosition({static_cast<float>(frame) * 0.1f, 0, 0});
        RunFrames();
    }
    // The lifetime covers the last 30 steps of 0.1, hence x from 3 to 6. A width of 0 adds nothing
    // to the bounds.
    EXPECT_NEAR(trail.GetBounds().Min.x, 3, 0.01f);
    EXPECT_NEAR(trail.GetBounds().Max.x, 6, 0.01f);
    RunFor(0.6);
    EXPECT_NEAR(trail.GetBounds().Size().x, 0, 0.01f);
}

}  // namespace
