#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/Spread.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Sprite;

/// Emits, moves and draws particles. The fields in content are the public ones below in camelCase; see
/// docs/content/particles.md. The game may change any of them at any time.
///
/// It starts each time its node is activated, and is emptied when the node is deactivated. Disabling the component only
/// hides it. It runs after the after-frame hooks, on a random generator of its own, with or without a display.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float Time = 0;
        Spread Count;
        int Cycles = 1;
        float Interval = 0.1f;
    };
    /// Each emits along or around `Direction`, except `Sphere`; `Circle` emits outward in the plane across it.
    enum class ShapeType { Sphere, Hemisphere, Cone, Circle, Box };
    enum class SpaceType { Local, World };
    /// With `Shape`, the node's scale widens the emitter but leaves sizes and speeds alone.
    enum class ScalingType { Hierarchy, Shape };
    /// `Flat` lies on the ground, `Upright` stands on it, `Stretched` points along its velocity.
    enum class FacingType { Camera, Flat, Upright, Stretched };
    enum class StopType { StopEmitting, StopEmittingAndClear };
    enum class Reach { Self, WithChildren };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts from the beginning, unless it is emitting already. Live particles stay.
    void Play(Reach reach = Reach::WithChildren);
    void Stop(Reach reach = Reach::WithChildren, StopType stop = StopType::StopEmitting);
    void Clear(Reach reach = Reach::WithChildren);
    /// Makes so many particles now.
    void Emit(int count);
    /// From `Play` until `Stop`, or, without `Loop`, until it has nothing more to emit.
    bool IsPlaying() const { return _isPlaying; }
    /// It is playing, or has particles.
    bool IsAlive(Reach reach = Reach::WithChildren) const;

    /// Oldest first, to read and write until the next update.
    std::span<Particle> Particles() { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Visits every particle once, in order, and removes those for which `test` answers true.
    template <class Test>
    void RemoveParticles(Test test) {
        std::size_t kept = 0;
        for (Particle& particle : _particles) {
            if (!test(particle)) _particles[kept++] = particle;
        }
        _particles.resize(kept);
    }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;
    /// For the frame loop.
    static void UpdateAll();

    /// Raised when it ceases to be alive, children included, if `ReportsStop`.
    Event<> Stopped;
    /// Raised in a frame in which particles hit the ground, with the greatest of their squared speeds.
    Event<float> Collided;

    float Duration = 1, Delay = 0;
    bool Loop = false, Prewarm = false, PlayOnEnable = true, RealTime = false, ReportsStop = false;
    SpaceType Space = SpaceType::World;
    ScalingType Scaling = ScalingType::Hierarchy;
    int MaxParticles = 128;
    /// Used at the next `Play`. None draws a new one each time.
    std::optional<int> Seed;

    /// While off, the clock runs on but nothing is born.
    bool Emitting = true;
    /// Particles a second, and for each unit that the node moves.
    float Rate = 0, RateOverDistance = 0;
    std::vector<Burst> Bursts;

    ShapeType Shape = ShapeType::Sphere;
    Vec3 Direction = Up, Box{1};
    /// The angle is a cone's, from its axis to its side.
    float Radius = 0, Angle = 25;
    /// Particles are born on the shape's rim or surface only.
    bool Edge = false;

    /// What a particle is born with. Angles are degrees; the colour is a random point of the gradient.
    Spread Lifetime = 1, Speed = 0, Size = 0.3f, Rotation = 0, Spin = 0;
    Gradient Colors;

    /// In multiples of the earth's.
    float Gravity = 0;
    float Drag = 0, Orbit = 0, Wander = 0;
    Vec3 Force;
    /// Particles bounce on the plane y = 0.
    bool Collides = false;
    float Bounce = 0.4f, Friction = 0.4f;

    /// Factors from birth (0) to death (1). An empty one changes nothing.
    Curve SizeOverLife, Fade;
    Gradient ColorOverLife;

    Ref<Sprite> Picture;  // "sprite"
    /// Drawn in place of the sprite, tumbling as it spins.
    Ref<Mesh> Model;  // "mesh"
    FacingType Facing = FacingType::Camera;
    /// A stretched particle is longer by the way that it covers in so many seconds.
    float Stretch = 0.05f;
    /// Turns a second about the upright axis, as of a coin or a leaf.
    float Flip = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    template <class Action>
    void ForEach(Reach reach, Action action) const;
    // Content calls these by name.
    void Replay();
    void StopEmitting() { Stop(); }

    /// Puts it on the update list; false on an inactive node.
    bool Join();
    void Begin();
    void Leave();
    void Update();
    void Step(float seconds);
    void RunClock(float seconds);
    bool HasMoreToEmit() const;
    void EmitBursts(float from, float to);
    /// `offset` moves the birthplace in the world.
    void Spawn(Vec3 offset);
    void Move(float seconds);
    /// Answers the squared speed of the impact, or 0.
    float BounceOnGround(Particle& particle, const Mat4& toWorld, const Mat4& fromWorld) const;

    /// From simulation space into the world.
    Mat4 SpaceToWorld() const;
    float ScaleFactor() const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    void DrawMeshes(DrawList& list) const;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    Vec3 _lastPosition;
    /// Negative during the delay.
    float _time = 0;
    float _owedByTime = 0, _owedByDistance = 0;
    bool _isPlaying = false, _isListed = false, _isFresh = false, _awaitsStop = false;
};

void ReadValue(std::vector<ParticleSystem::Burst>& field, const Value& value, Reader& reader);

template <>
struct Codec<std::vector<ParticleSystem::Burst>> {
    using Bursts = std::vector<ParticleSystem::Burst>;
    static void Read(Bursts& field, const Value& value, Reader& reader) { ReadValue(field, value, reader); }
    static void Copy(Bursts& to, const Bursts& from, const TreeCopy&) { to = from; }
};

}  // namespace engine
