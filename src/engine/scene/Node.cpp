/*
 * Parents own their children through unique_ptr, and children point back at the parent; Adopt and
 * Detach keep the two in step. A new tree is adopted and placed first and started afterwards, so
 * creation callbacks find it where it belongs. World transforms are cached: a change of a local
 * value marks the whole subtree, and the next read of a world value recomputes what it needs.
 * Whether a node is shown is pushed down the tree when a switch or a parent changes. Destruction
 * runs its callbacks while the tree is still linked, then detaches it and passes it to
 * Scene::Bury.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TreeCopy.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Null stands for the scene root. The check comes before the callers build or copy anything, so a
// failure leaves the scene as it was.
Node& ParentOrTop(Node* parent) {
    if (parent && parent->IsDestroyed())
        throw std::runtime_error(fmt::format("{} is destroyed and takes no children", parent->Name()));
    return parent ? *parent : Scene::Root();
}

} // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = ParentOrTop(parent).Adopt(std::unique_ptr<Node>(new Node));
    node._name = std::move(name);
    node.StartTree();
    return node;
}

Node& Node::Instantiate(Node* parent) const {
    Node& copy = ParentOrTop(parent).Adopt(TreeCopy::Of(*this));
    copy.StartTree();
    return copy;
}

Node& Node::Instantiate(const Vec3& position, const Quat& rotation, Node* parent) const {
    Node& copy = ParentOrTop(parent).Adopt(TreeCopy::Of(*this));
    // Placed before StartTree, so that creation callbacks already see the final position and
    // rotation.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.StartTree();
    return copy;
}

void Node::Destroy() {
    // The exchange lets repeated calls queue the node only once.
    if (!std::exchange(_isDoomed, true))
        Scene::DestroyLater(*this);
}

void Node::DestroyNow() {
    // A callback may call this again on the same node; the second call must not start over.
    if (std::exchange(_isDying, true))
        return;
    _isDoomed = true;
    // A dying node counts as hidden, so this stops the components of the tree before any is
    // destroyed.
    UpdateShown();
    // With the flag on each node below, a callback that destroys or reparents one of them does
    // nothing.
    ForEach(Search::All, [](Node& node) { node._isDying = true; });
    for (Component* component : ComponentsOfTree(Search::All))
        component->Destroy();
    // Callbacks of the first pass may have added components, so the tree is collected anew.
    for (Component* latecomer : ComponentsOfTree(Search::All))
        latecomer->Destroy();
    ForEach(Search::All, [](Node& node) { node.MarkDestroyed(); });
    // Burying rather than deleting keeps this node in memory while its methods further up the
    // stack return.
    Scene::Bury(Detach());
}

bool Node::IsBeingDestroyed() const {
    return _isDoomed || (_parent && _parent->IsBeingDestroyed());
}

std::string Node::Path() const {
    // Parent() is null below a scene root, so the unnamed root adds no leading slash.
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Node::SetTag(std::string tag) {
    _tag = std::move(tag);
    // Earlier entries for this node stay in the list; the search compares the tag the node has at
    // that time.
    Scene::NoteTagged(*this);
}

void Node::SetLayerOfTree(Layer layer) {
    ForEach(Search::All, [layer](Node& node) { node._layer = layer; });
}

void Node::SetActive(bool isActive) {
    _isActive = isActive;
    UpdateShown();
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& newParent = ParentOrTop(parent);
    if (&newParent == _parent || _isDying)
        return;
    // Such a move would close a ring of nodes that own each other, cut off from the scene.
    if (newParent.IsWithin(*this))
        throw std::runtime_error(fmt::format("{} cannot be put inside itself", Path()));

    // World values depend on the old parent, so they are read before Detach.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    // With parents scaled 2 and then 4, the ratio is 0.5: a local scale of 3 becomes 1.5 and the
    // world scale stays 6.
    const Vec3 scaleRatio = _parent->WorldScale() / newParent.WorldScale();
    newParent.Adopt(Detach());
    // Needed even when the local values stay the same, since the cached world matrix came from the
    // old parent.
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(_scale * scaleRatio);
    }
    UpdateShown();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

std::size_t Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

Node* Node::Find(std::string_view path) const {
    if (path.empty())
        return const_cast<Node*>(this);
    const std::string_view step = path.substr(0, path.find('/'));
    // In "Body/Head" the rest after "Body" is "Head". For the last step, size + 1 would pass the
    // end and substr would throw; min makes the rest empty, which ends the recursion.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".")
        return Find(rest);
    if (step == "..")
        return Parent() ? Parent()->Find(rest) : nullptr;
    if (step == "**")
        return FindAnywhereBelow(rest);
    // Only the first child of that name is followed, even if the rest of the path exists only
    // under a later namesake.
    const auto child = std::ranges::find(_children, step, &Node::_name);
    return child == _children.end() ? nullptr : (*child)->Find(rest);
}

Node* Node::FindAnywhereBelow(std::string_view path) const {
    // Trying this node first lets "**" stand for zero levels; after that the search goes depth
    // first.
    Node* found = Find(path);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child)
        found = (*child)->FindAnywhereBelow(path);
    return found;
}

void Node::SetLocalPosition(const Vec3& position) {
    // Compares the old value, which exchange returns, with the new one. An equal value marks
    // nothing and causes no OnMoved.
    if (std::exchange(_position, position) != _position)
        MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_rotation, rotation) != _rotation)
        MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_scale, scale) != _scale)
        MarkMoved();
}

const Quat& Node::Rotation() const {
    // Called for its side effect: it refreshes _worldRotation if the node has moved.
    WorldMatrix();
    return _worldRotation;
}

Vec3 Node::WorldScale() const {
    const Mat3 axes(WorldMatrix());
    // Lengths are never negative, so a mirrored axis with scale -2 reads as 2.
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse. With the parent turned 90 degrees and 120
    // wanted about the same axis, the local turn is 30. Normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation));
}

void Node::LookAt(const Vec3& point) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    // Undoes the translation, then rotation and scale. For an unrotated node at x = 10 with scale
    // 2, world x = 14 gives local x = 2.
    return glm::inverse(Mat3(WorldMatrix())) * (worldPoint - Position());
}

void Node::RemoveComponent(Component& component) {
    component.SetEnabled(false);
    component.Destroy();
    // Looked up only after the callbacks, which may have changed the list or already removed this
    // component.
    const auto owned = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    if (owned != _components.end()) {
        Scene::Bury(std::move(*owned));
        _components.erase(owned);
    }
}

bool Node::Send(std::string_view handler, const HandlerArgument& argument) {
    bool isHandled = false;
    // Goes by index because a handler may add components and so reallocate the vector. Unlike
    // Notify, it also reaches components that are not running.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component& component = *_components[i]; !component.IsDestroyed() && component.HasHandler(handler)) {
            isHandled = true;
            component.Guarded([&] { component.Invoke(handler, argument); });
        }
    }
    return isHandled;
}

// Only links the child, as the last sibling. The caller must still start the tree or update its
// shown state.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is moved out first, so that erase drops an empty pointer and not the node.
    auto self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

// Runs no callbacks, which leaves AddComponent room to set fields before Start.
Component& Node::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.Make());
    component._node = this;
    component._type = &type;
    return component;
}

void Node::Start(Component& component) {
    component.Create();
    component.UpdateRunning();
}

// The tree must already have a parent. Nodes are visited parents first, so the parent's shown
// state is settled when a child reads it. Components are collected before any callback, because
// callbacks may change the tree, and all are created before the first one runs.
void Node::StartTree() {
    std::vector<Component*> components;
    ForEach(Search::All, [&components](Node& node) {
        node._isShown = node._isActive && node._parent->_isShown;
        Scene::NoteTagged(node);
        for (const auto& component : node._components)
            components.push_back(component.get());
    });
    for (Component* component : components)
        component->Create();
    for (Component* component : components)
        component->UpdateRunning();
}

std::vector<Component*> Node::ComponentsOfTree(Search search) const {
    std::vector<Component*> components;
    ForEach(search, [&components](const Node& node) {
        for (const auto& component : node._components)
            components.push_back(component.get());
    });
    return components;
}

void Node::UpdateShown() {
    // All nodes know their new state before the first callback runs.
    std::vector<Component*> changed;
    SpreadShown(changed);
    for (Component* component : changed)
        component->UpdateRunning();
}

void Node::SpreadShown(std::vector<Component*>& changed) {
    const bool isShown = _isActive && !_isDying && _parent && _parent->_isShown;
    // What lies below depends on this state alone, so if it did not change, the walk can stop
    // here.
    if (std::exchange(_isShown, isShown) == isShown)
        return;
    for (const auto& component : _components)
        changed.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadShown(changed);
}

void Node::MarkMoved() {
    // A marked node has only marked nodes below it, so nothing is left to do. Five moves with no
    // world read between them call OnMoved once.
    if (std::exchange(_hasMoved, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
    for (const auto& component : _components) {
        if (component->_isRunning && component->_type->UsesMoved)
            component->OnMoved();
    }
}

void Node::UpdateWorld() const {
    _world = Compose(_position, _rotation, _scale);
    _worldRotation = _rotation;
    if (const Node* parent = Parent()) {
        // The parent's WorldMatrix() must come first: it also refreshes the parent's
        // _worldRotation, which the next line reads directly.
        _world = parent->WorldMatrix() * _world;
        _worldRotation = parent->_worldRotation * _rotation;
    }
    _hasMoved = false;
}

void Node::FailForLackOf(std::string_view component) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), component));
}
