#include "engine/scene/Routines.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

constexpr double SlowInterval = 1.0 / 7;
/// Frame times do not add up exactly: 60 sixtieths must count as a second.
constexpr double TimeTolerance = 1e-6;

/// What a turn reads of a routine. Who it belongs to is kept apart, so that a crowd's routines share cache lines.
struct Entry {
    Routine Body;
    /// The turn of its phase in which it last ran.
    int LastTurn = 0;
    /// Odd while the routine lives.
    std::uint32_t Generation = 0;
    Phase RunsIn = Phase::Frame;
    bool IsStepping = false;
    /// Its last step asked for the end of the frame.
    bool AwaitsEndOfFrame = false;
};

/// Read only when a routine starts, stops or fails, and once an object has died.
struct Origin {
    ObjectId Owner;
    Ref<Node> BoundTo;
};

/// Compares with no count of retirements.
constexpr std::uint64_t NeverClean = ~std::uint64_t{0};

struct Scheduler {
    /// Both by slot.
    std::deque<Entry> Entries;
    std::deque<Origin> Origins;
    std::vector<std::uint32_t> FreeSlots;
    /// For each phase, in order of starting.
    std::array<std::vector<RoutineHandle>, 3> Queues;
    std::array<int, 3> Turns{};
    double NextSlowTurn = 0;
    /// `Object::Retirements()` when no routine had lost its owner. An owner dies only by retiring, so while the count
    /// stays there, no owner needs looking up.
    std::uint64_t CleanAt = NeverClean;
    /// A step since the last end of frame asked for it.
    bool EndOfFrameAsked = false;
};

Scheduler& scheduler = *new Scheduler;

int TurnOf(Phase phase) {
    return phase == Phase::Frame ? Time::FrameCount() : scheduler.Turns[static_cast<int>(phase)];
}

bool MayHaveOrphans() {
    return Object::Retirements() != scheduler.CleanAt;
}

bool IsOrphan(std::uint32_t slot) {
    const ObjectId owner = scheduler.Origins[slot].Owner;
    return owner.Serial != 0 && !owner.IsAlive();
}

void Free(std::uint32_t slot) {
    // Destroying the locals can run game code, which may start and stop other routines.
    const Routine body = std::move(scheduler.Entries[slot].Body);
    scheduler.FreeSlots.push_back(slot);
}

void LogFailure(std::uint32_t slot) {
    const Object* owner = scheduler.Origins[slot].Owner.Find();
    const std::string name = owner ? owner->LogName() : "";
    Log::CurrentException(name.empty() ? "a routine" : "a routine of " + name);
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
    bool goesOn = !MayHaveOrphans() || !IsOrphan(slot);
    entry.IsStepping = true;
    try {
        if (goesOn && isDue(entry) && entry.Generation == generation) {
            entry.LastTurn = TurnOf(entry.RunsIn);
            entry.AwaitsEndOfFrame = false;
            goesOn = entry.Body.Step();
            entry.AwaitsEndOfFrame = goesOn && WaitsForEndOfFrame(entry);
            scheduler.EndOfFrameAsked |= entry.AwaitsEndOfFrame;
        }
    } catch (...) {
        LogFailure(slot);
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
        scheduler.Origins.emplace_back();
    }
    RoutineHandle handle;
    handle._slot = scheduler.FreeSlots.back();
    scheduler.FreeSlots.pop_back();

    Entry& entry = scheduler.Entries[handle._slot];
    handle._generation = entry.Generation + 1;
    entry = {std::move(routine), 0, handle._generation, phase};
    scheduler.Origins[handle._slot] = {owner ? owner->Id() : ObjectId(), node};
    // An owner that is dead already retired before the count was taken, yet its routine must end at once.
    if (owner && owner->IsDestroyed()) scheduler.CleanAt = NeverClean;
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
            const Origin& origin = scheduler.Origins[handle._slot];
            return origin.Owner.Serial == owner.Id().Serial && !origin.BoundTo.IsEmpty();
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
    // The others would neither step nor end here.
    if (!std::exchange(scheduler.EndOfFrameAsked, false) && !MayHaveOrphans()) return;
    for (const auto& queue : scheduler.Queues) {
        for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
            if (!queue[i].IsRunning()) continue;
            const std::uint32_t slot = queue[i]._slot;
            if (scheduler.Entries[slot].AwaitsEndOfFrame || (MayHaveOrphans() && IsOrphan(slot))) {
                StepIf(slot, WaitsForEndOfFrame);
            }
        }
    }
}

void Routines::Sweep() {
    if (MayHaveOrphans()) {
        const std::uint64_t retirements = Object::Retirements();
        for (const auto& queue : scheduler.Queues) {
            StopIf(queue, [](RoutineHandle handle) { return IsOrphan(handle._slot); });
        }
        // Their locals may have destroyed more as they went.
        if (Object::Retirements() == retirements) scheduler.CleanAt = retirements;
    }
    for (auto& queue : scheduler.Queues) std::erase_if(queue, [](RoutineHandle handle) { return !handle.IsRunning(); });
}

void Routines::StopEverything() {
    for (const auto& queue : scheduler.Queues) StopIf(queue, [](RoutineHandle) { return true; });
}

}  // namespace engine
