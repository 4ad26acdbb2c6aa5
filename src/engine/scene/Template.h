#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"

/// A template by name, loaded at its first use. `T` is the component that its root must carry, or Node.
template <class T = Node>
class Template {
public:
    Template() = default;
    explicit Template(std::string path) : _path(std::move(path)) {}

    static std::vector<std::string> NamesStartingWith(const std::string& start) { return Templates::List(start); }

    void Load(const DataNode& data) {
        _path = data.Text();
        if (_path.empty())
            return;
        if (!Templates::Exists(_path))
            data.Fail("unknown template \"" + _path + "\"");
        if (Assets::OnDeferred)
            Assets::OnDeferred([copy = *this, data] { copy.CheckRoot(data); });
    }

    /// "Enemies/Brute"
    const std::string& Path() const { return _path; }
    /// "Brute", which is also the name of each copy.
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const Template&) const = default;

    /// The same template, known by another of its root's components.
    template <class Other>
    Template<Other> As() const {
        return Template<Other>(_path);
    }

    /// The original, to read fields from.
    const Node& Root() const {
        if (_path.empty())
            throw std::runtime_error("used a template that was never set");
        return Templates::Get(_path);
    }

    const T& operator*() const { return Pick(const_cast<Node&>(Root())); }
    const T* operator->() const { return &**this; }

    T& Instantiate(Node* parent = nullptr) const { return Pick(Root().Instantiate(parent)); }

    T& Instantiate(const Vec3& position, const Quat& rotation, Node* parent = nullptr) const {
        return Pick(Root().Instantiate(position, rotation, parent));
    }

private:
    static T& Pick(Node& root) {
        if constexpr (std::is_same_v<T, Node>)
            return root;
        else
            return root.Require<T>();
    }

    void CheckRoot(const DataNode& where) const {
        const Node& root = Root();
        if constexpr (!std::is_same_v<T, Node>) {
            if (!root.GetComponent<T>())
                where.Fail("the template \"" + _path + "\" has no " + std::string(ComponentType::NameOf<T>()));
        }
    }

    std::string _path;
};
