// One iteration is one simulated second of a room with 24 blocks, 40 walking capsules and N flying spheres.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/Random.h"
#include "engine/host/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"

using namespace engine;

namespace {

constexpr int BlockCount = 24, WalkerCount = 40, StepsPerSecond = 100, FramesPerSecond = 60;
constexpr Vec3 RoomHalf{6, 0, 11}, BlockSize{1, 2, 1};
constexpr float WalkerRadius = 0.45f, WalkerHeight = 2, WalkerSpeed = 3, ShotRadius = 0.2f, ShotSpeed = 10;

// Lays the blocks out in six rows of four, centred on the origin: index 5 is column 1 of row 1, so
// x = 3 - 4.5 = -1.5 and z = 3.6 - 9 = -5.4. A height of 1 is half of the block's 2, which puts
// its base at 0.
Vec3 BlockPosition(int index) {
    return {static_cast<float>(index % 4) * 3 - 4.5f, 1, static_cast<float>(index / 4) * 3.6f - 9};
}

/// Something that crosses the room and turns back at its edges.
struct Traveller {
    // BareCollision and RunEngine both seed with 1 and create walkers before shots, so they draw
    // the same starts and headings. The zero height of RoomHalf keeps Start at floor level.
    Traveller(RandomGenerator& random, float speed)
        : Start(RoomHalf * Vec3(random.Range(-1.f, 1.f), 0, random.Range(-1.f, 1.f))),
          Velocity(DirectionOfYaw(random.Range(0.f, 360.f)) * speed) {}

    Vec3 Step(Vec3 position, float seconds) {
        for (const int axis : {0, 2}) {
            // The velocity is pointed back inside, not flipped. At x = 6.1 a velocity of 3 becomes
            // -3, and stays -3 if the next position is still outside, where a plain change of sign
            // would turn it outward again.
            if (std::abs(position[axis]) > RoomHalf[axis])
                Velocity[axis] = std::copysign(Velocity[axis], -position[axis]);
        }
        return Velocity * seconds;
    }

    Vec3 Start, Velocity;
};

/// The floor: Bullet's collision world alone. As in the game, shots meet only the walkers.
void BareCollision(benchmark::State& state) {
    constexpr int Blocks = 1, Walkers = 2, Shots = 4;
    btBoxShape block(ToBullet(BlockSize / 2.f));
    // Bullet's capsule height leaves out the two round ends, so a walker 2 high passes 2 - 0.9 =
    // 1.1. The box above takes half extents for a like reason: that is how Bullet sizes it.
    btCapsuleShape walker(WalkerRadius, WalkerHeight - 2 * WalkerRadius);
    btSphereShape shot(ShotRadius);
    // The world keeps pointers to these objects, so they need a container that does not move its
    // elements as it grows. Declared before the world, they also outlive it, and its destructor
    // still reads them.
    std::deque<btCollisionObject> objects;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    const auto add = [&](btCollisionShape& shape, Vec3 position, int group, int mask) {
        btCollisionObject& object = objects.emplace_back();
        object.setCollisionShape(&shape);
        object.setWorldTransform(ToBullet(position, Quat()));
        // Bullet creates collision objects flagged as static. Walkers and shots move, so the flag
        // is cleared for them.
        if (group != Blocks) object.setCollisionFlags(0);
        world.addCollisionObject(&object, group, mask);
    };

    RandomGenerator random(1);
    std::vector<Traveller> travellers;
    for (int i = 0; i < WalkerCount; ++i) {
        // A pair is tested only if each side's mask holds the other's group, so a shot never meets
        // a block or another shot.
        add(walker, travellers.emplace_back(random, WalkerSpeed).Start + Up, Walkers, Blocks | Walkers | Shots);
    }
    for (int i = 0; i < state.range(0); ++i)
        add(shot, travellers.emplace_back(random, ShotSpeed).Start + Up, Shots, Walkers);
    // Blocks come last so that object i belongs to traveller i in the loop below.
    for (int i = 0; i < BlockCount; ++i) add(block, BlockPosition(i), Blocks, Walkers);

    for ([[maybe_unused]] auto second : state) {
        for (int step = 0; step < StepsPerSecond; ++step) {
            for (std::size_t i = 0; i < travellers.size(); ++i) {
                btVector3& position = objects[i].getWorldTransform().getOrigin();
                position += ToBullet(travellers[i].Step(FromBullet(position), 1.f / StepsPerSecond));
            }
            world.performDiscreteCollisionDetection();
        }
    }
}

/// Walks when it has a mover, and flies otherwise.
class Wanderer : public Component {
public:
    static inline std::int64_t Contacts = 0;

    std::optional<Traveller> Way;

private:
    // Looked up at start, not at creation, because RunEngine adds the mover after this component.
    void OnStart() override { _mover = GetComponent<CharacterMover>(); }
    void OnFrame() override {
        const Vec3 position = GetNode().Position(), step = Way->Step(position, Time::Delta());
        if (!_mover) return GetNode().SetPosition(position + step);
        // It veers off what it meets, or the whole crowd would end up standing at walls.
        if (_mover->Move(step)) Way->Velocity = Euler(0, 20, 0) * Way->Velocity;
    }
    void OnTriggerEnter(Collider&) override { ++Contacts; }
    void OnTriggerExit(Collider&) override { ++Contacts; }

    Ref<CharacterMover> _mover;
};

Node& AddNode(Node& parent, std::string_view layer, Vec3 position = {}) {
    Node& node = Node::Create(std::string(layer), &parent);
    node.SetLayer(Layers::Find(layer));
    node.SetLocalPosition(position);
    return node;
}

void AddCapsuleTrigger(Node& node, float radius) {
    CapsuleCollider& trigger = node.AddComponent<CapsuleCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetCenter(Up);
    trigger.SetRadius(radius);
}

// Builds the room under one node, times whole simulated seconds, then destroys the node so that
// the next benchmark starts without it. An iteration runs 60 frames of 1/60 s with a fixed step of
// 1/100 s, which matches the step of BareCollision.
void RunEngine(benchmark::State& state, bool withSight) {
    Node& room = Node::Create("Room");
    RandomGenerator random(1);
    const auto addWanderer = [&](std::string_view layer, float speed, float height) -> Node& {
        const Traveller way(random, speed);
        Node& node = AddNode(room, layer, way.Start + Up * height);
        node.AddComponent<Wanderer>().Way = way;
        return node;
    };
    for (int i = 0; i < WalkerCount; ++i) {
        Node& walker = addWanderer("CharacterPhysic.Default", WalkerSpeed, 0);
        walker.AddComponent<CharacterMover>().SetRadius(WalkerRadius);
        if (!withSight) continue;
        Node& inner = AddNode(walker, "CharacterPhysic.PassAll");
        Node& sight = AddNode(inner, "CharacterSight");
        AddCapsuleTrigger(inner, 0.3f);
        for (const float radius : {12.f, 4.f}) AddCapsuleTrigger(sight, radius);
    }
    for (int i = 0; i < state.range(0); ++i) {
        SphereCollider& shot = addWanderer("HitEffectPhysic", ShotSpeed, 1).AddComponent<SphereCollider>();
        shot.SetIsTrigger(true);
        shot.SetRadius(ShotRadius);
    }
    for (int i = 0; i < BlockCount; ++i) {
        AddNode(room, "ObstaclePhysic.High", BlockPosition(i)).AddComponent<BoxCollider>().SetSize(BlockSize);
    }

    Time::SetFixedStep(1.f / StepsPerSecond);
    // The count is static, so it would carry over from the previous run if it were not cleared
    // here.
    Wanderer::Contacts = 0;
    for ([[maybe_unused]] auto second : state) {
        for (int frame = 0; frame < FramesPerSecond; ++frame) Application::RunFrame(1.0 / FramesPerSecond);
    }
    // Enters and exits together, per simulated second: kAvgIterations divides the total by the
    // number of iterations.
    state.counters["hooks"] = {static_cast<double>(Wanderer::Contacts), benchmark::Counter::kAvgIterations};
    room.DestroyNow();
}

/// The same room through nodes, movers and trigger hooks.
void EngineCollision(benchmark::State& state) {
    RunEngine(state, false);
}

/// The walkers also carry a character's inner trigger and its two sight triggers: thousands of standing pairs.
void EngineCollisionWithSight(benchmark::State& state) {
    RunEngine(state, true);
}

}  // namespace

BENCHMARK(BareCollision)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineCollision)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineCollisionWithSight)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond);
