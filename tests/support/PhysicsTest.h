/*
 * Places single colliders and movers in the scene from short pieces of template text, and compares
 * points with a tolerance. The block and mover helpers only write the collider's member; `Add`
 * wraps it with the layer and places it, and the component comes back by reference.
 */
#pragma once

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"

/// Builds small worlds of colliders, on the game's layers and at its physics step.
class PhysicsTest : public EngineTest {
protected:
    static constexpr engine::LayerMask All = engine::LayerMask::Everything();

    void SetUp() override {
        EngineTest::SetUp();
        // Set once the engine has started, and before a test can place anything.
        engine::Time::SetFixedStep(0.01f);
    }

    /// `members` are those of a template, such as `"BoxCollider": {}`.
    template <class T = engine::Collider>
    T& Add(std::string_view layer, engine::Vec3 position, std::string_view members) {
        return Place<T>(fmt::format(R"({{"layer": "{}", {}}})", layer, members), {.Position = position});
    }
    engine::Collider& AddBlock(engine::Vec3 center, engine::Vec3 size, std::string_view layer = "ObstaclePhysic.High") {
        // A size of (2, 1, 4) becomes `"size": [2, 1, 4]`.
        return Add(layer, center, fmt::format(R"("BoxCollider": {{"size": [{}, {}, {}]}})", size.x, size.y, size.z));
    }
    engine::CharacterMover& AddMover(engine::Vec3 position, std::string_view layer = "CharacterPhysic.Default") {
        return Add<engine::CharacterMover>(layer, position, R"("CharacterMover": {"radius": 0.45})");
    }
};

MATCHER_P2(IsNearPoint, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // The tolerance is inclusive, so a distance of exactly that much still matches.
    return engine::Distance(arg, expected) <= tolerance;
}
