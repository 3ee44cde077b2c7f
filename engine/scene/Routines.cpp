#include "engine/scene/Routines.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

constexpr double SlowInterval = 1.0 / 7;
/// Frame times do not add up exactly: 60 sixtieths must count as a second.
constexpr double TimeTolerance = 1e-6;

struct Entry {
    bool IsOrphan() const { return Owner.Serial != 0 && !Owner.IsAlive(); }

    Routine Body;
    ObjectId Owner;
    Ref<Node> BoundTo;
    Phase RunsIn = Phase::Frame;
    /// The turn of its phase in which it last ran.
    int LastTurn = 0;
    /// Odd while the routine lives.
    std::uint32_t Generation = 0;
    bool IsStepping = false;
    /// Its last step asked for the end of the frame. Kept here, so that the end of a frame need not look at the others.
    bool AwaitsEndOfFrame = false;
};

struct Scheduler {
    std::deque<Entry> Entries;
    std::vector<std::uint32_t> FreeSlots;
    /// For each phase, in order of starting.
    std::array<std::vector<RoutineHandle>, 3> Queues;
    std::array<int, 3> Turns{};
    double NextSlowTurn = 0;
};

Scheduler& scheduler = *new Scheduler;

int TurnOf(Phase phase) {
    return phase == Phase::Frame ? Time::FrameCount() : scheduler.Turns[static_cast<int>(phase)];
}

void Free(std::uint32_t slot) {
    // Destroying the locals can run game code, which may start and stop other routines.
    const Routine body = std::move(scheduler.Entries[slot].Body);
    scheduler.FreeSlots.push_back(slot);
}

void LogFailure(const Entry& entry) {
    const Component* owner = dynamic_cast<Component*>(entry.Owner.Find());
    Log::CurrentException(owner ? "a routine of " + owner->GetType().Name + " on " + owner->GetNode().Path()
                                : "a routine");
}

bool IsDue(const Entry& entry) {
    const Wait& wait = entry.Body.Pending();
    if (entry.LastTurn == TurnOf(entry.RunsIn)) return false;
    switch (wait.Kind) {
        case Wait::KindType::Turn: return true;
        case Wait::KindType::GameTime: return Time::PreciseNow() + TimeTolerance >= wait.Deadline;
        case Wait::KindType::RealTime: return Time::PreciseRealNow() + TimeTolerance >= wait.Deadline;
        case Wait::KindType::Condition: return wait.Condition();
        case Wait::KindType::EndOfFrame: break;
    }
    return false;
}

bool WaitsForEndOfFrame(const Entry& entry) {
    return entry.Body.Pending().Kind == Wait::KindType::EndOfFrame;
}

template <class Test>
void StepIf(std::uint32_t slot, Test isDue) {
    Entry& entry = scheduler.Entries[slot];
    const std::uint32_t generation = entry.Generation;
    bool goesOn = !entry.IsOrphan();
    entry.IsStepping = true;
    try {
        if (goesOn && isDue(entry) && entry.Generation == generation) {
            entry.LastTurn = TurnOf(entry.RunsIn);
            entry.AwaitsEndOfFrame = false;
            goesOn = entry.Body.Step();
            entry.AwaitsEndOfFrame = goesOn && WaitsForEndOfFrame(entry);
        }
    } catch (...) {
        LogFailure(entry);
        goesOn = false;
    }
    entry.IsStepping = false;
    if (goesOn && entry.Generation == generation) return;
    entry.Generation = generation + 1;
    Free(slot);
}

template <class Test>
void StopIf(const std::vector<RoutineHandle>& queue, Test test) {
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (RoutineHandle handle = queue[i]; handle.IsRunning() && test(handle)) handle.Stop();
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    return _generation != 0 && scheduler.Entries[_slot].Generation == _generation;
}

void RoutineHandle::Stop() {
    const RoutineHandle handle = std::exchange(*this, {});
    if (!handle.IsRunning()) return;
    Entry& entry = scheduler.Entries[handle._slot];
    ++entry.Generation;
    if (!entry.IsStepping) Free(handle._slot);
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(const Object& owner, Node& node, Routine routine, Phase phase) {
    return node.IsActiveInHierarchy() ? Launch(&owner, &node, std::move(routine), phase) : RoutineHandle();
}

RoutineHandle Routines::StartUnbound(const Object& owner, Routine routine, Phase phase) {
    return Launch(&owner, nullptr, std::move(routine), phase);
}

RoutineHandle Routines::StartUnowned(Routine routine, Phase phase) {
    return Launch(nullptr, nullptr, std::move(routine), phase);
}

RoutineHandle Routines::Launch(const Object* owner, Node* node, Routine routine, Phase phase) {
    if (scheduler.FreeSlots.empty()) {
        scheduler.FreeSlots.push_back(static_cast<std::uint32_t>(scheduler.Entries.size()));
        scheduler.Entries.emplace_back();
    }
    RoutineHandle handle;
    handle._slot = scheduler.FreeSlots.back();
    scheduler.FreeSlots.pop_back();

    Entry& entry = scheduler.Entries[handle._slot];
    handle._generation = entry.Generation + 1;
    entry = {std::move(routine), owner ? owner->Id() : ObjectId(), node, phase, 0, handle._generation};
    scheduler.Queues[static_cast<int>(phase)].push_back(handle);
    if (node) {
        std::erase_if(node->_routines, [](RoutineHandle other) { return !other.IsRunning(); });
        node->_routines.push_back(handle);
    }
    StepIf(handle._slot, [](const Entry&) { return true; });
    return handle;
}

void Routines::StopBound(const Object& owner) {
    for (const auto& queue : scheduler.Queues) {
        StopIf(queue, [&](RoutineHandle handle) {
            const Entry& entry = scheduler.Entries[handle._slot];
            return entry.Owner.Serial == owner.Id().Serial && !entry.BoundTo.IsEmpty();
        });
    }
}

void Routines::Run(Phase phase) {
    if (phase == Phase::Slow) {
        if (Time::PreciseRealNow() < scheduler.NextSlowTurn) return;
        scheduler.NextSlowTurn = Time::PreciseRealNow() + SlowInterval;
    }
    ++scheduler.Turns[static_cast<int>(phase)];
    const auto& queue = scheduler.Queues[static_cast<int>(phase)];
    for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
        if (queue[i].IsRunning()) StepIf(queue[i]._slot, IsDue);
    }
}

void Routines::RunEndOfFrame() {
    for (const auto& queue : scheduler.Queues) {
        for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
            if (!queue[i].IsRunning()) continue;
            // The others would neither step nor end here.
            const Entry& entry = scheduler.Entries[queue[i]._slot];
            if (entry.AwaitsEndOfFrame || entry.IsOrphan()) StepIf(queue[i]._slot, WaitsForEndOfFrame);
        }
    }
}

void Routines::Sweep() {
    for (auto& queue : scheduler.Queues) {
        StopIf(queue, [](RoutineHandle handle) { return scheduler.Entries[handle._slot].IsOrphan(); });
        std::erase_if(queue, [](RoutineHandle handle) { return !handle.IsRunning(); });
    }
}

void Routines::StopEverything() {
    for (const auto& queue : scheduler.Queues) StopIf(queue, [](RoutineHandle) { return true; });
}

}  // namespace engine
