/*
 * Runs the life cycle of particle systems, from reading their fields to the update of each frame.
 * A system enters a shared list through `Join` and stays there, playing or not, until `Leave`
 * takes it out on an inactive node. `UpdateAll` walks that list, and each `Update` passes the
 * frame's time to `Step`, which moves live particles and then runs the emission clock. Starting,
 * stopping and clearing can reach the active children too, by way of `ForEach`.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Mesh.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/UpdateList.h"

namespace engine {

namespace {

// Bounds the warm-up to about 200 steps, even when a lifetime is infinite.
constexpr float PrewarmStep = 0.05f, MaxPrewarm = 10;

UpdateList<ParticleSystem>& Listed() {
    static auto& list = *new UpdateList<ParticleSystem>;
    return list;
}

}  // namespace

void ReadValue(std::vector<ParticleSystem::Burst>& field, const Value& value, Reader& reader) {
    field.clear();
    // A bare number is one burst at time 0: 30 gives 30 particles at the start.
    if (!value.IsList()) return field.push_back({.Count = value.AsFloat()});
    for (const Value& item : value.AsList()) {
        if (!item.IsList() || (item.AsList().size() != 2 && item.AsList().size() != 4)) {
            return reader.Error("expected a count, or a list of [time, count] or [time, count, cycles, interval]");
        }
        const Value::List& parts = item.AsList();
        ParticleSystem::Burst& burst = field.emplace_back(ParticleSystem::Burst{parts[0].AsFloat()});
        ReadValue(burst.Count, parts[1], reader);
        if (parts.size() == 2) continue;
        // For example, [0.5, 10, 3, 0.2] bursts 10 particles at 0.5, 0.7 and 0.9 seconds.
        burst.Cycles = parts[2].AsInt();
        burst.Interval = parts[3].AsFloat();
    }
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>();
    type.Field("duration", &Self::Duration).Above(0);
    type.Field("delay", &Self::Delay).AtLeast(0);
    type.Field("loop", &Self::Loop);
    type.Field("prewarm", &Self::Prewarm);
    type.Field("playOnEnable", &Self::PlayOnEnable);
    type.Field("realTime", &Self::RealTime);
    type.Field("reportsStop", &Self::ReportsStop);
    type.Field("space", &Self::Space);
    type.Field("scaling", &Self::Scaling);
    type.Field("maxParticles", &Self::MaxParticles).Above(0);
    type.Field("seed", &Self::Seed);

    type.Field("emitting", &Self::Emitting);
    type.Field("rate", &Self::Rate).AtLeast(0);
    type.Field("rateOverDistance", &Self::RateOverDistance).AtLeast(0);
    type.Field("bursts", &Self::Bursts);
    type.Field("shape", &Self::Shape);
    type.Field("direction", &Self::Direction);
    type.Field("box", &Self::Box);
    type.Field("radius", &Self::Radius).AtLeast(0);
    type.Field("angle", &Self::Angle).Between(0, 180);
    type.Field("edge", &Self::Edge);

    type.Field("lifetime", &Self::Lifetime);
    type.Field("speed", &Self::Speed);
    type.Field("size", &Self::Size);
    type.Field("rotation", &Self::Rotation);
    type.Field("spin", &Self::Spin);
    type.Field("colors", &Self::Colors);

    type.Field("gravity", &Self::Gravity);
    type.Field("drag", &Self::Drag).AtLeast(0);
    type.Field("orbit", &Self::Orbit);
    type.Field("wander", &Self::Wander);
    type.Field("force", &Self::Force);
    type.Field("collides", &Self::Collides);
    type.Field("bounce", &Self::Bounce).Between(0, 1);
    type.Field("friction", &Self::Friction).Between(0, 1);

    type.Field("sizeOverLife", &Self::SizeOverLife);
    type.Field("fade", &Self::Fade);
    type.Field("colorOverLife", &Self::ColorOverLife);
    type.Field("sprite", &Self::Picture);
    type.Field("mesh", &Self::Model);
    type.Field("facing", &Self::Facing);
    type.Field("stretch", &Self::Stretch);
    type.Field("flip", &Self::Flip);

    // In content this restarts even a system that is emitting, unlike the C++ `Play`.
    type.Method("Play", &Self::Replay);
    type.Method("Stop", &Self::StopEmitting);
    type.Method("Emit", &Self::Emit);
}

template <class Action>
void ParticleSystem::ForEach(Reach reach, Action action) const {
    const auto visit = [&](const auto& self, const Node& node) -> void {
        for (const Node* child : node.Children()) {
            // An inactive child hides its whole subtree from the walk.
            if (!child->IsActiveSelf()) continue;
            for (Component* component : child->Components()) {
                if (ParticleSystem* system = As<ParticleSystem>(component)) action(*system);
            }
            self(self, *child);
        }
    };
    // The cast lets the const `IsAlive` share this walk with the calls that change systems.
    action(const_cast<ParticleSystem&>(*this));
    if (reach == Reach::WithChildren) visit(visit, GetNode());
}

void ParticleSystem::Play(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) {
        if (!system._isPlaying) system.Begin();
    });
}

void ParticleSystem::Replay() {
    ForEach(Reach::WithChildren, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop(Reach reach, StopType stop) {
    // `_awaitsStop` stays set, so `Update` can still raise `Stopped` once the last particles have
    // died.
    ForEach(reach, [](ParticleSystem& system) { system._isPlaying = false; });
    if (stop == StopType::StopEmittingAndClear) Clear(reach);
}

void ParticleSystem::Clear(Reach reach) {
    ForEach(reach, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Needs no `Play`: being on the list is enough for the particles to be moved. Emitting alone
    // does not arm `Stopped`.
    if (!Join()) return;
    for (int i = 0; i < std::min(count, MaxParticles); ++i) Spawn({});
}

bool ParticleSystem::IsAlive(Reach reach) const {
    bool isAlive = false;
    ForEach(reach, [&](const ParticleSystem& system) { isAlive |= system._isPlaying || !system._particles.empty(); });
    return isAlive;
}

bool ParticleSystem::Join() {
    if (!GetNode().IsActiveInHierarchy()) return false;
    // Only the call that puts the system on the list draws a new generator; repeated calls change
    // nothing.
    if (!std::exchange(_isListed, true)) {
        Listed().Add(*this);
        _random = RandomGenerator(DressingRandom().Next());
    }
    return true;
}

void ParticleSystem::Begin() {
    if (!Join()) return;
    if (Seed) _random = RandomGenerator(static_cast<std::uint64_t>(*Seed));
    // A delay of 2 starts the clock at -2, and `RunClock` emits nothing until it passes 0.
    _time = -Delay;
    _owedByTime = _owedByDistance = 0;
    _isPlaying = _isFresh = _awaitsStop = true;
}

void ParticleSystem::Leave() {
    Listed().Remove(*this);
    _particles.clear();
    // Clearing `_awaitsStop` means that a deactivated system raises no `Stopped`.
    _isListed = _isPlaying = _awaitsStop = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Disabling the component alone keeps it listed, so enabling it again does not restart it.
    if (!_isListed && Join() && PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (!GetNode().IsActiveInHierarchy()) Leave();
}

void ParticleSystem::UpdateAll() {
    Listed().ForEach("particles", [](ParticleSystem& system) { system.Update(); });
}

void ParticleSystem::Update() {
    // A hidden system gets no disable hook when its node goes inactive.
    if (!GetNode().IsActiveInHierarchy()) return Leave();

    // Whoever starts a system may still place it, until its first update.
    if (std::exchange(_isFresh, false)) {
        // Otherwise the way from its last known place would count as movement and emit by
        // distance.
        _lastPosition = GetNode().Position();
        // Long enough for the longest lifetime to fill up: a maximum of 2 seconds takes about 40
        // steps.
        const float warmUp = Prewarm && Loop ? std::min(Lifetime.Max, MaxPrewarm) : 0;
        for (float time = 0; time < warmUp; time += PrewarmStep) Step(PrewarmStep);
    }
    Step(RealTime ? Time::RealDelta() : Time::Delta());

    if (ReportsStop && _awaitsStop && !_isPlaying && !IsAlive()) {
        // Reset before raising, since a handler may play the system again and set it anew.
        _awaitsStop = false;
        Stopped.Raise();
    }
}

void ParticleSystem::Step(float seconds) {
    // Written this way round, it turns away NaN as well as a paused frame.
    if (!(seconds > 0)) return;
    // Moving comes first, so particles born in this step stay at their birthplace until the next.
    if (!_particles.empty()) Move(seconds);
    if (_isPlaying) RunClock(seconds);
}

}  // namespace engine
