#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <vector>

/// Whether a search looks into hidden nodes.
enum class Search { Shown, All };

/// Which of a node's transforms stays as it is when it changes parent.
enum class Keep { Local, World };

/// A thing in the scene: a name, a transform, children and components. Its parent owns it.
class Node : public Object {
public:
    /// A new empty node, under `parent` or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// A copy of this node and all below it, with its creation callbacks run. References into the copied tree point
    /// into the copy. It keeps the local transform, or stands at a place in the world.
    Node& Instantiate(Node* parent = nullptr) const;
    Node& Instantiate(const Vec3& position, const Quat& rotation, Node* parent = nullptr) const;

    /// At the end of the frame.
    void Destroy();
    /// At once. Methods of its components that are running can still finish.
    void DestroyNow();
    /// It or an ancestor has been told to go.
    bool IsBeingDestroyed() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Top/Child/Grandchild"
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerOfTree(Layer layer);

    /// The node's own switch.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);
    /// It and all its ancestors are active, and in the scene.
    bool IsShown() const { return _isShown; }

    /// Null at the top of the scene.
    Node* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    void SetParent(Node* parent, Keep keep = Keep::World);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children.at(index); }
    /// A snapshot, safe to walk while children come and go.
    std::vector<Node*> Children() const;
    std::size_t SiblingIndex() const;

    /// By a path of names, "." and "..", where "**" stands for any number of levels: "Body/Head", "../**/Title".
    Node* Find(std::string_view path) const;

    /// Calls `visit` with this node and those below it, parents first. `visit` must not add or remove nodes.
    template <class Visit>
    void ForEach(Search search, Visit&& visit) const {
        visit(const_cast<Node&>(*this));
        for (const auto& child : _children) {
            if (search == Search::All || child->_isActive)
                child->ForEach(search, visit);
        }
    }

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    const Quat& Rotation() const;
    /// The length of each axis in the world.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Turns +z towards a point of the world.
    void LookAt(const Vec3& point);

    Vec3 Forward() const { return Rotation() * Axis::FORWARD; }
    Vec3 Right() const { return Rotation() * Axis::RIGHT; }
    Vec3 Up() const { return Rotation() * Axis::UP; }
    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(const Vec3& worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (_hasMoved)
            UpdateWorld();
        return _world;
    }

    /// Adds a component, lets `prepare` set its fields, then runs its creation callbacks.
    template <class T>
    T& AddComponent(const std::function<void(T&)>& prepare = {}) {
        T& component = static_cast<T&>(Attach(ComponentType::Of<T>()));
        if (prepare)
            prepare(component);
        Start(component);
        return component;
    }

    /// Destroys one of this node's components at once.
    void RemoveComponent(Component& component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first that is a `T`, or null. `T` may be any class that components derive from.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// As GetComponent, but its absence is an error.
    template <class T>
    T& Require() const {
        if (T* found = GetComponent<T>())
            return *found;
        FailForLackOf(ComponentType::NameOf<T>());
    }

    /// On this node or below it, parents first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::Shown) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (search == Search::All || (*child)->_isActive)
                found = (*child)->template GetComponentInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Shown) const {
        std::vector<T*> all;
        ForEach(search, [&all](const Node& node) {
            for (const auto& component : node._components) {
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
            }
        });
        return all;
    }

    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Calls `call` with each running component of this node, as a callback of that component.
    template <class Call>
    void Notify(Call&& call) {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (Component& component = *_components[i]; component.IsRunning())
                component.Guarded([&] { call(component); });
        }
    }

    /// Calls the handler of that name on every component of this node that has one. False when none has.
    bool Send(std::string_view handler, const HandlerArgument& argument = {});

private:
    friend class Scene;
    friend class TreeBuilder;
    friend class TreeCopy;

    Node() = default;

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(const ComponentType& type);
    void Start(Component& component);
    void StartTree();
    std::vector<Component*> ComponentsOfTree(Search search) const;
    void UpdateShown();
    void SpreadShown(std::vector<Component*>& changed);
    void MarkMoved();
    void UpdateWorld() const;
    Node* FindAnywhereBelow(std::string_view path) const;
    [[noreturn]] void FailForLackOf(std::string_view component) const;

    std::string _name;
    std::string _tag;
    Layer _layer;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable bool _hasMoved = true; ///< When set, it is set on everything below too.

    bool _isActive = true;
    bool _isShown = false;
    bool _isSceneRoot = false;
    bool _isDoomed = false;
    bool _isDying = false; ///< Its destruction callbacks have begun.
};
