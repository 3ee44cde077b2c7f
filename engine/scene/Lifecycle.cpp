/*
 * Turns changes of switches, parents and destruction into hook calls, and frees memory when the
 * frame ends. Refreshing a tree recomputes which nodes are active, gathers the components of those
 * that changed, sorts them by type order, creates them, then enables or disables them. Running
 * components sit in lists that the start, frame and after-frame walks go through. Leaving a list
 * and dying take two steps: pointers are queued in the shared `state`, and `EndFrame` prunes the
 * lists before it deletes. Flags are set before the hook they guard, so that a hook may call back
 * in here.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/scene/Component.h"

namespace engine {

namespace {

/// Components by their type's order, then in the order they joined.
using HookList = std::map<int, std::vector<Component*>>;

struct State {
    // Stacks shared by nested refreshes, so that activating a pooled tree allocates nothing.
    std::vector<Node*> DeactivatedNodes;
    std::vector<Component*> Changed;

    HookList Starts, Frame, AfterFrame;
    /// Listed components that may have to leave their lists at the end of the frame. The rest stay, so the pruning
    /// touches no other component: in a crowd, walking them all again costs more than the hooks.
    std::vector<Component*> Leaving;
    std::vector<Node*> DoomedNodes, DeadNodes;
    std::vector<Component*> DoomedComponents, DeadComponents;
};

// Not deleted, so it is still there for static objects that are destroyed at exit.
State& state = *new State;

void Join(HookList& list, Component& component, bool& isListed) {
    // The flag stays set as long as the entry exists, so a component switched off and on within a
    // frame keeps its one entry and its place.
    if (!std::exchange(isListed, true)) list[component.GetType().Order].push_back(&component);
}

/// Those that join meanwhile wait for the next frame.
template <class Visit>
void ForEach(HookList& list, Visit visit) {
    for (auto& [order, components] : list) {
        // Walked by index with the count read beforehand: a hook may append to this very vector,
        // and a reallocation would invalidate iterators.
        for (std::size_t i = 0, count = components.size(); i < count; ++i) visit(*components[i]);
    }
}

/// The components that may leave, sorted, with a sieve that rules out most of the others at once.
class Leavers {
public:
    // Sorts the given vector in place and keeps a view of it, so it must not change while this
    // object lives. The same component may have been queued several times.
    explicit Leavers(std::vector<Component*>& leaving) {
        std::ranges::sort(leaving);
        const auto [end, last] = std::ranges::unique(leaving);
        leaving.erase(end, last);
        _leaving = leaving;
        for (const Component* c : leaving) _sieve[Bit(c) / 64] |= std::uint64_t{1} << Bit(c) % 64;
    }
    bool Has(const Component* c) const {
        // A clear bit proves absence. A set bit may come from another component, so the search
        // decides.
        return (_sieve[Bit(c) / 64] >> Bit(c) % 64 & 1) != 0 && std::ranges::binary_search(_leaving, c);
    }

private:
    static constexpr std::size_t SieveBits = 4096;

    // Address 65600 gives 65600 / 64 = 1025, which is bit 1 of word 16. Addresses 262144 bytes
    // apart share a bit.
    static std::size_t Bit(const Component* c) { return std::bit_cast<std::uintptr_t>(c) / 64 % SieveBits; }

    std::span<Component* const> _leaving;
    std::array<std::uint64_t, SieveBits / 64> _sieve{};
};

/// Only the leavers are asked.
template <class Stays>
void Prune(HookList& list, const Leavers& leavers, Stays stays) {
    for (auto& [order, components] : list) {
        // `stays` also rewrites the component's list flag, so it must run just for leavers and its
        // answer must decide the erasure; otherwise flag and list would disagree.
        std::erase_if(components, [&](Component* c) { return leavers.Has(c) && !stays(*c); });
    }
}

}  // namespace

void Lifecycle::Propagate(Node& node) {
    const bool active =
        node._activeSelf && node._scene && !node._destroying && (!node._parent || node._parent->_activeInHierarchy);
    // A child reads its parent's state through this flag alone, so where it is unchanged the walk
    // can stop.
    if (active == node._activeInHierarchy) return;
    node._activeInHierarchy = active;
    if (!active && !node._routines.empty()) state.DeactivatedNodes.push_back(&node);
    state.Changed.insert(state.Changed.end(), node._components.begin(), node._components.end());
    for (Node* child : node._children) Propagate(*child);
}

void Lifecycle::Refresh(std::span<Node* const> roots) {
    // A hook below may refresh another tree, which then works above these marks and cuts back to
    // its own. With entries 0 to 4 here, a nested call with three components uses 5 to 7 and
    // shrinks the stack to 5 again.
    const std::size_t firstNode = state.DeactivatedNodes.size(), first = state.Changed.size();
    for (Node* root : roots) Propagate(*root);
    const std::size_t end = state.Changed.size();

    // Valid until `Changed` grows, hence used for the sorting alone; the loops that run hooks
    // index the vector afresh.
    const std::span changed = std::span(state.Changed).subspan(first);
    const auto order = [](const Component* component) { return component->GetType().Order; };
    // A stable sort by insertion: few are out of place, and the library's would allocate.
    for (auto next = changed.begin(); next != changed.end(); ++next) {
        if (next == changed.begin() || order(next[-1]) <= order(*next)) continue;
        // Moves the component behind the last one of equal or lower order, which keeps equals in
        // tree order. Orders 0, 10, 5 become 0, 5, 10.
        std::rotate(std::ranges::upper_bound(changed.begin(), next, order(*next), {}, order), next, next + 1);
    }

    while (state.DeactivatedNodes.size() > firstNode) {
        Node& node = *state.DeactivatedNodes.back();
        state.DeactivatedNodes.pop_back();
        while (!node._routines.empty()) {
            // Taken off the list before it is stopped, so that the loop ends whatever `Stop` does
            // to the list.
            RoutineHandle routine = node._routines.back();
            node._routines.pop_back();
            routine.Stop();
        }
    }
    // Two passes, so that an enable hook can rely on every component of the batch having had its
    // create hook. The second reads the switches anew, as a hook may have thrown them back.
    for (std::size_t i = first; i < end; ++i) Create(*state.Changed[i]);
    for (std::size_t i = first; i < end; ++i) Refresh(*state.Changed[i]);
    state.Changed.resize(first);
}

void Lifecycle::Refresh(Node& root) {
    Refresh(std::array{&root});
}

bool Lifecycle::IsListed(const Component& component) {
    return component._awaitsStart || component._onFrameList || component._onAfterFrameList;
}

bool Lifecycle::ShouldRun(const Component& component) {
    return component.IsActiveAndEnabled() && !component._destroying;
}

void Lifecycle::Create(Component& component) {
    // The component's own enabled switch is not asked: a disabled component on an active node is
    // created too.
    if (component._created || component._destroying || !component._node->_activeInHierarchy) return;
    component._created = true;
    component._creating = true;
    component.Guard("OnCreate", [&] { component.OnCreate(); });
    component._creating = false;
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    // A switch thrown inside the component's own create hook takes effect after it.
    if (component._creating || ShouldRun(component) == component._running) return;
    // Flipped before the hook, so a component that switches itself off in `OnEnable` gets its
    // `OnDisable` from the nested call.
    component._running = !component._running;
    if (!component._running && IsListed(component)) state.Leaving.push_back(&component);
    if (component._running) {
        Enlist(component);
        component.Guard("OnEnable", [&] { component.OnEnable(); });
    } else {
        component.Guard("OnDisable", [&] { component.OnDisable(); });
    }
}

void Lifecycle::Enlist(Component& component) {
    // An unstarted component joins the start list alone; `RunStarts` enlists it again once
    // `_started` is set.
    if (!component._started) return Join(state.Starts, component, component._awaitsStart);
    if (component._hasFrameHook) Join(state.Frame, component, component._onFrameList);
    if (component._hasAfterFrameHook) Join(state.AfterFrame, component, component._onAfterFrameList);
}

void Lifecycle::RunStarts() {
    // What a start hook activates starts in this frame too.
    while (!state.Starts.empty()) {
        // Takes out the whole lowest order, so that hooks can add to the map freely. If an order
        // 10 hook activates a component of order 5, that one starts right after this batch.
        const std::vector<Component*> pending = std::move(state.Starts.extract(state.Starts.begin()).mapped());
        for (Component* component : pending) {
            component->_awaitsStart = false;
            // One that was disabled while it waited is passed over unstarted, and waits again when
            // it is next enabled.
            if (!component->_running || component->_started) continue;
            component->_started = true;
            Enlist(*component);
            component->Guard("OnStart", [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunFrameHooks() {
    ForEach(state.Frame, [](Component& c) {
        if (!c._running) return;
        c.Guard("OnFrame", [&] { c.OnFrame(); });
        if (!c._hasFrameHook) state.Leaving.push_back(&c);
    });
}

void Lifecycle::RunAfterFrameHooks() {
    ForEach(state.AfterFrame, [](Component& c) {
        // The hook flag is checked as well, since `SetWantsAfterFrame` can clear it while the
        // entry is still listed.
        if (!c._running || !c._hasAfterFrameHook) return;
        c.Guard("OnAfterFrame", [&] { c.OnAfterFrame(); });
        if (!c._hasAfterFrameHook) state.Leaving.push_back(&c);
    });
}

void Lifecycle::SetWantsAfterFrame(Component& component, bool wants) {
    if (std::exchange(component._hasAfterFrameHook, wants) == wants) return;
    if (!wants) {
        // The walk skips it until the end of the frame takes it off.
        if (component._onAfterFrameList) state.Leaving.push_back(&component);
    } else if (component._running && component._started) {
        // For one that is not running or not started the flag is enough: `Enlist` reads it later.
        Join(state.AfterFrame, component, component._onAfterFrameList);
    }
}

void Lifecycle::DestroyLater(Node& node) {
    // Queuing twice is harmless, as `DestroyNow` passes over a node already marked, and memory is
    // freed after the queues are empty.
    state.DoomedNodes.push_back(&node);
}
void Lifecycle::DestroyLater(Component& component) {
    state.DoomedComponents.push_back(&component);
}

void Lifecycle::DestroyNow(std::span<Node* const> roots) {
    std::vector<Node*> doomed;
    for (Node* root : roots) {
        if (!std::exchange(root->_destroying, true)) doomed.push_back(root);
    }
    // The mark makes the roots inactive, so the disable hooks of all these trees run, in type
    // order, before the first destroy hook.
    Refresh(doomed);
    for (Node* root : doomed) {
        // A hook may hang more nodes into the tree, so go round until none is left.
        while (RunDestroyHooks(*root)) continue;
    }
    for (Node* root : doomed) {
        // When a node and its child are both given, burying the node has already taken the child
        // along.
        if (root->IsDestroyed()) continue;
        root->Unlink();
        Bury(*root);
    }
}

bool Lifecycle::RunDestroyHooks(Node& node) {
    bool ranAny = false;
    node._destroying = true;
    // Loops over copies, because hooks may add or remove components and children.
    for (Component* component : std::vector(node._components)) {
        if (std::exchange(component->_destroying, true) || !component->_created) continue;
        ranAny = true;
        // It still runs when an earlier disable hook of the same tree asked for the destruction.
        Refresh(*component);
        component->Guard("OnDestroy", [&] { component->OnDestroy(); });
    }
    for (Node* child : std::vector(node._children)) {
        // A hook may have moved the child elsewhere meanwhile; it then survives.
        if (child->_parent == &node) ranAny |= RunDestroyHooks(*child);
    }
    return ranAny;
}

void Lifecycle::Bury(Node& node) {
    node._destroying = true;
    node.Retire();
    // Each node of the tree is queued by itself, as the destructor leaves children alone.
    // Components are not queued, because their node deletes them.
    state.DeadNodes.push_back(&node);
    for (Component* component : node._components) {
        if (IsListed(*component)) state.Leaving.push_back(component);
        component->Retire();
    }
    for (Node* child : node._children) Bury(*child);
}

void Lifecycle::DestroyNow(Component& component) {
    if (std::exchange(component._destroying, true)) return;
    Refresh(component);
    if (component._created) component.Guard("OnDestroy", [&] { component.OnDestroy(); });
    Routines::StopBound(component);
    // A hook may have destroyed the whole node, which then deletes this component. Going on would
    // delete it twice.
    if (component.IsDestroyed()) return;
    std::erase(component._node->_components, &component);
    if (IsListed(component)) state.Leaving.push_back(&component);
    component.Retire();
    state.DeadComponents.push_back(&component);
}

void Lifecycle::EndFrame() {
    do {
        // The queue is swapped out first, since destroy hooks may queue more; the loop goes round
        // until both are empty.
        for (Component* component : std::exchange(state.DoomedComponents, {})) DestroyNow(*component);
        for (Node* node : std::exchange(state.DoomedNodes, {})) node->DestroyNow();
        Routines::Sweep();
    } while (!state.DoomedComponents.empty() || !state.DoomedNodes.empty());
    FreeDestroyed();
}

void Lifecycle::FreeDestroyed() {
    if (!state.Leaving.empty()) {
        // Sorted only to be searched: the lists keep their order.
        const Leavers leaving(state.Leaving);
        // The assignment is intended: it updates the flag and answers whether the entry stays. One
        // that was enabled again since it was queued does.
        Prune(state.Starts, leaving, [](Component& c) { return c._awaitsStart = c._running && !c.IsDestroyed(); });
        Prune(state.Frame, leaving,
              [](Component& c) { return c._onFrameList = c._running && c._hasFrameHook && !c.IsDestroyed(); });
        Prune(state.AfterFrame, leaving, [](Component& c) {
            return c._onAfterFrameList = c._running && c._hasAfterFrameHook && !c.IsDestroyed();
        });
        state.Leaving.clear();
    }

    // Must follow the pruning, which still reads the components.
    for (Component* component : std::exchange(state.DeadComponents, {})) delete component;
    for (Node* node : std::exchange(state.DeadNodes, {})) delete node;
}

}  // namespace engine
