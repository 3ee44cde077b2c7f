#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routines.h"
#include "engine/types/Type.h"

namespace engine {

class Collider;

enum class NodeChange { Transform, Layer, Parent };

/// A behaviour on a node. Subclasses override the hooks; an exception that leaves one is logged and ends that call
/// only. A hook may add, remove, re-parent, disable or destroy anything, itself included.
///
/// Constructors and destructors also run for templates, so they do nothing but set up and free members.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Node& GetNode() const { return *_node; }
    const TypeInfo& GetType() const { return *_type; }
    /// Its type and its node's path.
    std::string LogName() const override;

    bool IsEnabled() const { return _enabled; }
    /// The enable or disable hook runs inside the call.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _node->IsActiveInHierarchy(); }

    /// Removes this component, not its node, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// These search from the component's node; see `Node`.
    template <class T>
    T* GetComponent() const {
        return _node->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        return _node->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        return _node->GetComponentsInChildren<T>(search);
    }
    template <class T>
    T* GetComponentInParent() const {
        return _node->GetComponentInParent<T>();
    }

    /// The routine ends when the node is deactivated or this component destroyed, but not when it is disabled.
    RoutineHandle StartRoutine(Routine routine, Phase phase = Phase::Frame);
    void StopAllRoutines();

    /// Runs a call as the engine runs hooks: an exception is logged with `what` and the node's path.
    template <class Call>
    void Guard(const char* what, Call&& call) {
        try {
            call();
        } catch (...) {
            LogException(what);
        }
    }

    /// Checks the rules that a single field cannot state, once the template and all it refers to have loaded.
    /// Runs when content is packed, not in the game.
    virtual void Validate(Reader&) const {}

    /// Hooks that physics, drawing, animation and the host send, inside `Guard`. Disabled components get them too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnVisibilityChanged(bool /*visible*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    /// A clip has written to described fields.
    virtual void OnFieldsAnimated() {}

protected:
    /// Once, when the node first is active in a scene, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of a frame, while enabled and active. No frame hook comes before it.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    /// Asks for `OnNodeChanged` from now on.
    void WatchNode();
    /// Takes the after-frame hook off its list while it has nothing to do, or puts it back, from its next turn on. Back
    /// within the frame that it left, it keeps its place; later, or while disabled, it joins as an enabled one does.
    void SetWantsAfterFrame(bool wants);
    /// Take a note here and no more. After a transform notice, the next comes only once the world transform was read.
    virtual void OnNodeChanged(NodeChange) {}

private:
    friend class Node;
    friend class Lifecycle;

    /// A component that does not override these leaves their lists at the first call.
    virtual void OnFrame() { _hasFrameHook = false; }
    virtual void OnAfterFrame() { _hasAfterFrameHook = false; }

    void LogException(const char* what) const;

    Node* _node = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _creating = false, _created = false, _running = false, _started = false, _destroying = false;
    bool _watching = false;
    bool _hasFrameHook = true, _hasAfterFrameHook = true;
    bool _awaitsStart = false, _onFrameList = false, _onAfterFrameList = false;
};

/// `dynamic_cast` with its answer remembered for each class. `T` may be an interface.
template <class T>
T* As(Component* component) {
    constexpr int Unknown = -2, Never = -1;
    static auto& offsets = *new std::vector<int>;  // Never freed: components are searched during shutdown too.
    if (!component) return nullptr;
    const auto index = static_cast<std::size_t>(component->GetType().Index);
    if (index >= offsets.size()) offsets.resize(index + 1, Unknown);
    char* whole = static_cast<char*>(dynamic_cast<void*>(component));
    if (offsets[index] == Unknown) {
        const T* found = dynamic_cast<T*>(component);
        offsets[index] = found ? static_cast<int>(reinterpret_cast<const char*>(found) - whole) : Never;
    }
    return offsets[index] == Never ? nullptr : reinterpret_cast<T*>(whole + offsets[index]);
}

/// Copies the component's whole node, as `Node::Instantiate` does, and answers the copy's own component.
template <std::derived_from<Component> T>
T& Instantiate(T& original, const Placement& placement = {}) {
    return static_cast<T&>(Node::InstantiateComponent(original, placement));
}

}  // namespace engine
