/*
 * Keeps the node tree: creation, lookup by path, moving, ordering and attaching components. A
 * linked node sits in one list, its parent's children or its scene's roots, which `Siblings`
 * picks; the root of a template has none. Operations that can change whether a node is active
 * finish their links first and then call `Lifecycle::Refresh`, so hooks see the finished tree.
 * Destruction is handed to `Lifecycle` as well.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {

void Node::Describe(Type<Node>& type) {
    type.Method("SetActive", &Node::SetActive);
}

Node::Node(std::string name, Node* parent, Scene* scene) : _parent(parent), _scene(scene), _name(std::move(name)) {
    if (parent && parent->IsDestroyed())
        throw std::logic_error("The destroyed " + parent->_name + " takes no children");
    if (std::vector<Node*>* siblings = Siblings()) siblings->push_back(this);
}

Node::~Node() {
    // Children are not deleted here: `Lifecycle::Bury` queues each node of a tree separately.
    for (Component* component : _components) delete component;
}

Node& Node::Create(std::string name, Node* parent) {
    // The scene comes from the parent, so a child of a template belongs to the template and stays
    // inactive.
    Node& node = *new Node(std::move(name), parent, parent ? parent->_scene : &Scenes::Active());
    Lifecycle::Refresh(node);
    return node;
}

void Node::Destroy() {
    Lifecycle::DestroyLater(*this);
}
void Node::DestroyNow() {
    Lifecycle::DestroyNow(std::array{this});
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) Notify(NodeChange::Layer);
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) Lifecycle::Refresh(*this);
}

Node& Node::Root() {
    return _parent ? _parent->Root() : *this;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent || _destroying) return;
    // `IsChildOf` is true for the node itself too, so this rules out every cycle. It throws before
    // anything has changed.
    if (parent && (parent->IsDestroyed() || parent->IsChildOf(*this))) {
        throw std::logic_error(Path() + " cannot become a child of " + parent->Path());
    }
    // Read before the move, because they are worked out through the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    Unlink();
    _parent = parent;
    // Without a new parent the node keeps its scene and becomes one of its roots.
    if (parent) MoveToScene(parent->_scene);
    if (std::vector<Node*>* siblings = Siblings()) siblings->push_back(this);

    // Needed even if no local value changes, since the world transform now depends on another
    // parent.
    MarkTransformDirty();
    if (worldPositionStays) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives a local 3. Under a parent scaled
            // to 0 no value would fit, so the old one stays.
            if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
        SetPosition(position);
        SetRotation(rotation);
    }
    Notify(NodeChange::Parent);
    Lifecycle::Refresh(*this);
}

std::vector<Node*>* Node::Siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

void Node::Unlink() {
    std::vector<Node*>* siblings = Siblings();
    if (!siblings) return;
    // From the back, since lists mostly lose their last nodes: the surplus of a page, the next one taken from a pool.
    const auto found = std::ranges::find(std::views::reverse(*siblings), this);
    // A reverse iterator's base lies one element further on. For B in A, B, C, `found.base()` is C
    // and `std::next(found).base()` is B.
    if (found != siblings->rend()) siblings->erase(std::next(found).base());
}

void Node::MoveToScene(Scene* scene) {
    // A tree shares one scene, so if the top is already there, the rest is too.
    if (std::exchange(_scene, scene) == scene) return;
    for (Node* child : _children) child->MoveToScene(scene);
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    Node* next = step == "." ? this : step == ".." ? _parent : nullptr;
    // A child really named "." or ".." wins over the special meaning. Only the first child of a
    // name is followed, even if the rest of the path exists just under a later namesake.
    if (const auto child = std::ranges::find(_children, step, &Node::_name); child != _children.end()) next = *child;
    // For "Model/Head" the step has 5 characters, so the rest starts at 6, "Head". The last step
    // has no slash to skip, hence the `min`.
    return next ? next->Find(path.substr(std::min(path.size(), step.size() + 1))) : nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children) {
        if (Node* found = child->_name == name ? child : child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Node::SiblingIndex() const {
    const std::vector<Node*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>* siblings = Siblings();
    if (!siblings || IsDestroyed()) return;
    Unlink();
    // The index counts among the others, as the node is already out: moving A to 2 in A, B, C
    // gives B, C, A.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
}

void Node::OrderChildren(std::span<Node* const> first) {
    std::unordered_set<const Node*> placed;
    std::vector<Node*> ordered;
    ordered.reserve(_children.size());
    for (Node* child : first) {
        if (child->_parent != this || !placed.insert(child).second) {
            throw std::invalid_argument(child->Path() + " is no child of " + Path() + ", or is given twice");
        }
        // One that is destroyed may have left the list already.
        if (child->IsDestroyed()) {
            // Forgotten again, so that the loop below keeps it if it is still listed.
            placed.erase(child);
        } else {
            ordered.push_back(child);
        }
    }
    for (Node* child : _children) {
        if (!placed.contains(child)) ordered.push_back(child);
    }
    // Replaced at the very end, so a throw above leaves the order untouched. With C and A given,
    // A, B, C, D becomes C, A, B, D.
    _children = std::move(ordered);
}

Component& Node::Attach(const TypeInfo& type) {
    if (IsDestroyed()) throw std::logic_error("The destroyed " + _name + " takes no components");
    // Owned here until the check has passed, so an object of the wrong type is freed by the throw.
    std::unique_ptr<Object> object(type.Create && type.AsObject ? type.AsObject(type.Create()) : nullptr);
    if (!dynamic_cast<Component*>(object.get())) throw std::logic_error(type.Name + " cannot be put on a node");
    Component& component = *_components.emplace_back(static_cast<Component*>(object.release()));
    // Set after construction, so a component's constructor cannot use its node or type yet. The
    // type is kept by address and must outlive the component.
    component._node = this;
    component._type = &type;
    return component;
}

Component& Node::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    Lifecycle::Refresh(component);
    return component;
}

void Node::Notify(NodeChange change) {
    if (!_watched) return;
    // Walks the live list, so `OnNodeChanged` must not add or remove components on this node.
    for (Component* component : _components) {
        if (component->_watching) component->OnNodeChanged(change);
    }
}

}  // namespace engine
