/*
 * Gives birth to particles and moves them. `RunClock` advances the time, turns rates into whole
 * particles and has `EmitBursts` add the bursts that are due; both end in `Spawn`, which draws a
 * birth around the shape's axis and brings it into simulation space. `Move` ages, pushes and
 * removes particles. The draws share one generator, so their number and order decide what a given
 * seed yields.
 */
#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {

constexpr float EarthGravity = 9.81f;
/// A way longer than this in one frame is a jump, and leaves no particles.
constexpr float MaxStride = 4;

struct Birth {
    Vec3 Position, Heading;
};

/// With the shape's axis along +y.
Birth DrawBirth(const ParticleSystem& system, RandomGenerator& random) {
    using enum ParticleSystem::ShapeType;
    const Vec3 outward = DirectionOfYaw(random.Range(0.f, 360.f));
    const float share = system.Edge ? 1 : random.Value();
    switch (system.Shape) {
        case Sphere:
        case Hemisphere: {
            Vec3 heading = random.OnUnitSphere();
            if (system.Shape == Hemisphere) heading.y = std::abs(heading.y);
            // The cube root spreads births evenly through the ball: a share of 0.125 lies at half
            // the radius.
            return {heading * system.Radius * std::cbrt(share), heading};
        }
        case Cone: {
            // The same root sets tilt and distance: a share of 0.25 with an angle of 25 starts
            // halfway out and leans 12.5 degrees.
            const float tilt = system.Angle * DegToRad * std::sqrt(share);
            return {outward * system.Radius * std::sqrt(share), Up * std::cos(tilt) + outward * std::sin(tilt)};
        }
        case Circle: return {outward * system.Radius * std::sqrt(share), outward};
        case Box: break;
    }
    return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * system.Box, Up};
}

/// A smooth push that differs for each particle.
Vec3 Gust(const Particle& particle) {
    const float time = particle.Age * 2.3f, seed = particle.Seed * 100;
    return {std::sin(time + seed), std::sin(time * 1.3f + seed * 2) * 0.5f, std::sin(time * 0.8f + seed * 3)};
}

}  // namespace

Mat4 ParticleSystem::SpaceToWorld() const {
    if (Space == SpaceType::World) return Mat4(1);
    const Node& node = GetNode();
    // With `Shape` the node's scale is left out here; `Spawn` applies it to the birthplace alone.
    return Scaling == ScalingType::Hierarchy ? node.WorldMatrix() : Compose(node.Position(), node.Rotation(), Vec3(1));
}

float ParticleSystem::ScaleFactor() const {
    // The x scale stands for all three axes, without its sign, so that mirroring gives no negative
    // size.
    return Scaling == ScalingType::Hierarchy ? std::abs(GetNode().WorldScale().x) : 1;
}

void ParticleSystem::RunClock(float seconds) {
    const Vec3 position = GetNode().Position();
    // Points back from the new place to the old one. Taken before the delay check, so movement
    // during the delay is not owed later.
    const Vec3 stride = std::exchange(_lastPosition, position) - position;
    const float from = _time;
    _time += seconds;
    if (_time <= 0) return;

    const float end = Loop ? _time : std::min(_time, Duration);
    if (Emitting) {
        const bool hasJumped = Length(stride) > MaxStride;
        // `from` is negative in the step that ends a delay; only the time after 0 counts.
        _owedByTime += Rate * (end - std::max(from, 0.f));
        if (!hasJumped) _owedByDistance += RateOverDistance * Length(stride);
        for (float* owed : {&_owedByTime, &_owedByDistance}) {
            // A rate of 50 over 0.05 seconds owes 2.5: two are born now and 0.5 carries over.
            // Whole particles beyond `MaxParticles` are dropped, not saved up.
            const int count = std::min(FloorToInt(*owed), MaxParticles);
            *owed = std::isfinite(*owed) ? Repeat(*owed, 1) : 0;
            // Spread along the way, so that a fast emitter leaves no beads.
            for (int i = 0; i < count; ++i) {
                // Four births on a stride of 2 lie 0, 0.5, 1 and 1.5 back along the way.
                Spawn(hasJumped ? Vec3() : stride * (static_cast<float>(i) / static_cast<float>(count)));
            }
        }
        EmitBursts(from, std::min(_time, Duration));
    }

    if (_time >= Duration && Loop) {
        _time = Repeat(_time, Duration);
        if (Emitting) EmitBursts(0, _time);
    } else if (_time >= Duration || (!Loop && !HasMoreToEmit())) {
        _isPlaying = false;
    }
}

bool ParticleSystem::HasMoreToEmit() const {
    return Rate > 0 || RateOverDistance > 0 || std::ranges::any_of(Bursts, [this](const Burst& burst) {
               // A last cycle exactly at the current time is still to come, as `EmitBursts` leaves
               // out the end of its window.
               return burst.Time + burst.Interval * static_cast<float>(burst.Cycles - 1) >= _time;
           });
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : Bursts) {
        for (int cycle = 0; cycle < burst.Cycles; ++cycle) {
            const float time = burst.Time + burst.Interval * static_cast<float>(cycle);
            // The window takes its start but not its end, so a burst on the border of two frames
            // fires once.
            if (from <= time && time < to) Emit(RoundToInt(burst.Count.Draw(_random)));
        }
    }
}

void ParticleSystem::Spawn(Vec3 offset) {
    if (ParticleCount() >= MaxParticles) return;
    Birth birth = DrawBirth(*this, _random);
    if (Direction != Up) {
        const Quat aim = FromToRotation(Up, Direction);
        // A box keeps to the node's axes; only its heading turns.
        birth = {Shape == ShapeType::Box ? birth.Position : aim * birth.Position, aim * birth.Heading};
    }
    const Node& node = GetNode();
    if (Space == SpaceType::World) {
        // World particles do not follow the node later, so its scale must go into their speed now.
        birth = {node.TransformPoint(birth.Position) + offset, node.Rotation() * birth.Heading * ScaleFactor()};
    } else if (Scaling == ScalingType::Shape) {
        birth.Position *= node.WorldScale();
    }
    // Braces evaluate in order, so adding or removing a draw changes what a fixed seed yields.
    _particles.push_back({.Position = birth.Position,
                          .Velocity = birth.Heading * Speed.Draw(_random),
                          .Lifetime = Lifetime.Draw(_random),
                          .Size = Size.Draw(_random),
                          .Tint = Colors.Evaluate(_random.Value()),
                          .Rotation = Rotation.Draw(_random),
                          .Spin = Spin.Draw(_random),
                          .Seed = _random.Value()});
}

void ParticleSystem::Move(float seconds) {
    const Node& node = GetNode();
    const bool isLocal = Space == SpaceType::Local;
    const Vec3 pull = Force - Up * (Gravity * EarthGravity);
    // The pull is given in world directions. A local system turns it into the node's space.
    const Vec3 acceleration = isLocal ? Inverse(node.Rotation()) * pull : pull * ScaleFactor();
    // Exponential decay keeps drag independent of the frame rate: two steps of 0.05 keep as much
    // as one of 0.1.
    const float kept = std::exp(-Drag * seconds);
    const Vec3 centre = isLocal ? Vec3() : node.Position();
    const Quat orbit = AngleAxis(Orbit * seconds, isLocal ? Up : node.Up());
    const Mat4 toWorld = SpaceToWorld();
    const Mat4 fromWorld = Collides && isLocal ? glm::inverse(toWorld) : Mat4(1);
    float hardestHit = 0;

    RemoveParticles([&](Particle& particle) {
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) return true;
        particle.Velocity = (particle.Velocity + acceleration * seconds) * kept;
        if (Wander != 0) particle.Velocity += Gust(particle) * (Wander * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        if (Orbit != 0) {
            particle.Position = centre + orbit * (particle.Position - centre);
            particle.Velocity = orbit * particle.Velocity;
        }
        if (Collides) hardestHit = std::max(hardestHit, BounceOnGround(particle, toWorld, fromWorld));
        return false;
    });
    // Raised after the walk, so a handler may add or remove particles without disturbing it.
    if (hardestHit > 0) Collided.Raise(hardestHit);
}

float ParticleSystem::BounceOnGround(Particle& particle, const Mat4& toWorld, const Mat4& fromWorld) const {
    // Slower than this, it comes to rest instead of hopping for ever.
    constexpr float MinBounceSpeed = 1.5f;
    Vec3 position = toWorld * Vec4(particle.Position, 1), velocity = toWorld * Vec4(particle.Velocity, 0);
    const float ground = SizeOf(particle) * ScaleFactor() / 2;
    // A particle that already rises is left alone, or it would be caught again as it leaves.
    if (position.y > ground || velocity.y >= 0) return 0;

    const bool bounces = velocity.y < -MinBounceSpeed;
    // Coming to rest answers 0, so it raises no `Collided`.
    const float impact = bounces ? SqrLength(velocity) : 0;
    position.y = ground;
    // Falling at 5 with a `Bounce` of 0.4, it leaves at 2.
    velocity *= Vec3(1 - Friction, bounces ? -Bounce : 0, 1 - Friction);
    particle.Position = fromWorld * Vec4(position, 1);
    particle.Velocity = fromWorld * Vec4(velocity, 0);
    particle.Spin *= 1 - Friction;
    return impact;
}

}  // namespace engine
