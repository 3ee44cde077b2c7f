/*
 * Copies a node tree in two passes. The first builds the nodes and components and records each
 * original with its twin in a `TreeCopy`; the second copies the fields, which may refer to
 * anything in the tree and so need all twins to exist. The copy is then linked and placed, and
 * `Lifecycle::Refresh` runs its hooks last.
 */
#include <algorithm>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {

Node& Node::Instantiate(const Placement& placement) const {
    Node& twin = CopyTree(placement);
    Lifecycle::Refresh(twin);
    return twin;
}

Component& Node::InstantiateComponent(const Component& original, const Placement& placement) {
    if (original.IsDestroyed()) throw std::logic_error("A destroyed " + original.GetType().Name + " cannot be copied");
    const Node& node = original.GetNode();
    Node& twin = node.CopyTree(placement);
    // The twin's components stand in the same order, so the original's index finds the copy. This
    // comes before the refresh, whose hooks may change the list.
    Component& component = *twin._components[std::ranges::find(node._components, &original) - node._components.begin()];
    Lifecycle::Refresh(twin);
    return component;
}

Node& Node::CopyTree(const Placement& placement) const {
    Node* parent = placement.Parent;
    if (IsDestroyed() || (parent && parent->IsDestroyed())) {
        throw std::logic_error(Path() + " cannot be copied: it or its new parent is destroyed");
    }
    // The copy joins its parent last, since that parent may lie inside the tree that is being walked.
    TreeCopy copy;
    // Without parent and scene the unfinished copy is in no list and counts as a template.
    Node& twin = CopyStructure(nullptr, nullptr, copy);
    copy.Seal();
    CopyFieldsTo(twin, copy);

    twin._parent = parent;
    // Must come before `Siblings`, which would return null for a top node without a scene.
    twin.MoveToScene(parent ? parent->_scene : &Scenes::Active());
    twin.Siblings()->push_back(&twin);
    twin._name += "(Clone)";
    // World values are converted through the parent, so it has to be set by now.
    if (placement.Position) twin.SetPosition(*placement.Position);
    if (placement.Rotation) twin.SetRotation(*placement.Rotation);
    if (placement.Inactive) twin._activeSelf = false;
    return twin;
}

Node& Node::CopyStructure(Node* parent, Scene* scene, TreeCopy& copy) const {
    Node& twin = *new Node(_name, parent, scene);
    copy.Add(*this, twin);
    twin._tag = _tag;
    twin._layer = _layer;
    twin._activeSelf = _activeSelf;
    twin._localPosition = _localPosition;
    twin._localRotation = _localRotation;
    twin._localScale = _localScale;
    for (const Component* component : _components) copy.Add(*component, twin.Attach(component->GetType()));
    for (const Node* child : _children) child->CopyStructure(&twin, scene, copy);
    return twin;
}

void Node::CopyFieldsTo(Node& twin, const TreeCopy& copy) const {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component *from = _components[i], *to = twin._components[i];
        // Written directly, so no hook runs while other fields are still to be copied.
        to->_enabled = from->_enabled;
        // Casting to `void*` gives the address of the complete object, which can differ from that
        // of its `Component` part.
        from->GetType().CopyFields(dynamic_cast<void*>(to), dynamic_cast<void*>(from), copy);
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->CopyFieldsTo(*twin._children[i], copy);
}

}  // namespace engine
