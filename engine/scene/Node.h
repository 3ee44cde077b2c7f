#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Wait.h"
#include "engine/types/Types.h"

namespace engine {

class Component;
class Node;
class Scene;
enum class NodeChange;

template <class T>
T* As(Component* component);

/// Whether a search enters inactive children. The node that it starts from is always searched.
enum class Search { Active, All };

/// Where a copy goes. What is not given is the original's local value.
struct Placement {
    /// None puts it at the top of the active scene.
    Node* Parent = nullptr;
    /// In world space.
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
    /// The copy starts inactive, so its hooks wait until the caller activates it.
    bool Inactive = false;
};

/// A thing in the world: a name, a transform, children and components.
///
/// The scene owns nodes, and a node its components. A template is a node outside every scene: it can be read, written
/// and copied, and runs no hooks. Memory is freed only between frames, so plain pointers hold for the call in progress;
/// anything kept longer is a `Ref`. Include "Component.h" to use the component searches.
class alignas(64) Node final : public Object {
public:
    static void Describe(Type<Node>& type);

    /// An empty, active node under `parent`, or at the top of the active scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// Copies the tree with the current values of its described fields; references into the tree are redirected to the
    /// copy, whose name ends in "(Clone)". Hooks run inside the call, parents first, every create before any enable.
    Node& Instantiate(const Placement& placement = {}) const;
    static Component& InstantiateComponent(const Component& original, const Placement& placement);

    /// Takes effect at the end of the frame.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    std::string LogName() const override { return Path(); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool IsActiveSelf() const { return _activeSelf; }
    /// Never true for a template.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// The hooks run inside the call.
    void SetActive(bool active);
    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return _scene == nullptr; }

    Node* Parent() const { return _parent; }
    Node& Root();
    void SetParent(Node* parent, bool worldPositionStays = true);
    /// The live list: copy it before a loop whose body may re-parent, add or destroy children at once.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// By a path of names such as "Model/Head"; "." and ".." work.
    Node* Find(std::string_view path);
    /// The first node of that name below this one, depth first.
    Node* FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsChildOf(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the list.
    void SetSiblingIndex(int index);
    /// Puts these children first, in this order, and the others after them in the order that they had: one pass
    /// however many there are. Destroyed ones keep their place among the others. Throws for a node that is not a child,
    /// or is given twice.
    void OrderChildren(std::span<Node* const> first);

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales from the top down.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * engine::Forward; }
    Vec3 Right() const { return Rotation() * engine::Right; }
    Vec3 Up() const { return Rotation() * engine::Up; }
    /// Looking along zero changes nothing.
    void SetForward(Vec3 direction);

    const Mat4& WorldMatrix() const {
        if (_transformDirty) UpdateWorldTransform();
        return _world;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// Along an axis that is scaled to 0 the answer is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// On an active node its create and enable hooks run inside the call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    /// The live list.
    const std::vector<Component*>& Components() const { return _components; }

    /// `T` may be a base class or an interface. Null when there is none.
    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* found = As<T>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// Depth first, this node first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(search)) found = (*child)->GetComponentInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        CollectTree(found, search);
        return found;
    }
    /// This node first, then upward.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class Routines;
    friend class Scenes;
    friend class TemplateBuilder;

    Node(std::string name, Node* parent, Scene* scene);
    ~Node() override;

    bool IsSearched(Search search) const { return search == Search::All || _activeSelf; }
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (T* match = As<T>(component)) found.push_back(match);
        }
    }
    template <class T>
    void CollectTree(std::vector<T*>& found, Search search) const {
        Collect(found);
        for (const Node* child : _children) {
            if (child->IsSearched(search)) child->CollectTree(found, search);
        }
    }

    /// Adds a component without running its hooks.
    Component& Attach(const TypeInfo& type);
    /// The whole copy, with its hooks still to run.
    Node& CopyTree(const Placement& placement) const;
    Node& CopyStructure(Node* parent, Scene* scene, TreeCopy& copy) const;
    void CopyFieldsTo(Node& twin, const TreeCopy& copy) const;
    std::vector<Node*>* Siblings() const;
    void Unlink();
    void MoveToScene(Scene* scene);
    void Notify(NodeChange change);
    void MarkTransformDirty();
    void UpdateWorldTransform() const;

    // What moving a tree reads comes first: marking a node dirty touches one cache line of it, and working out its
    // world transform three.
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    int _layer = 0;
    bool _activeSelf = true, _activeInHierarchy = false, _destroying = false, _watched = false;
    mutable bool _transformDirty = true;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale;
    mutable Mat4 _world;

    std::vector<Component*> _components;
    std::vector<RoutineHandle> _routines;
    Scene* _scene = nullptr;
    std::string _name;
    std::string _tag;
};

}  // namespace engine
