#pragma once

#include "engine/core/DataNode.h"
#include "engine/scene/TreeCopy.h"

#include <map>
#include <optional>

/// How a field of type `T` is read from content and copied. `owner` is the node whose component holds it.
/// Serves: all that DataNode::As reads; a class with `Load(const DataNode&)` or with `Describe(Fields&)`; Ref, Event,
/// Asset and Template; and vectors, optionals and maps by name of any of these.
template <class T>
struct FieldTraits;

/// The list that a `Describe` fills, which then serves loading, copying and finding handlers by name.
class Fields {
public:
    using HandlerCall = std::function<void(const HandlerArgument&)>;

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!_wantedHandler.empty())
            return;
        _fields.push_back({name, &field,
                           [](void* value, const DataNode& data, Node& owner) {
                               FieldTraits<T>::Load(*static_cast<T*>(value), data, owner);
                           },
                           [](const void* from, void* to, const TreeCopy& copy) {
                               FieldTraits<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), copy);
                           }});
    }

    /// A method that content and animation events may call by name. It takes nothing, or one bool, int, float or
    /// string.
    template <class Owner, class Result, class... Parameter>
    void Handler(std::string_view name, Result (Owner::*method)(Parameter...)) {
        if (name != _wantedHandler)
            return;
        _handler = [owner = static_cast<Owner*>(_component), method]([[maybe_unused]] const HandlerArgument& argument) {
            (owner->*method)(ArgumentAs<std::decay_t<Parameter>>(argument)...);
        };
    }

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    /// Empty when the component has no such handler.
    static HandlerCall FindHandler(Component& component, std::string_view name);

    bool Has(std::string_view name) const;
    /// Fills the fields that the map `data` names; any other key is an error.
    void Load(const DataNode& data, Node& owner) const;
    void CopyFrom(const Fields& original, const TreeCopy& copy) const;

private:
    struct Field {
        std::string_view Name;
        void* Value;
        void (*Load)(void* value, const DataNode& data, Node& owner);
        void (*Copy)(const void* from, void* to, const TreeCopy& copy);
    };

    template <class T>
    static T ArgumentAs(const HandlerArgument& argument) {
        if constexpr (std::is_same_v<T, std::string>)
            return std::get<std::string>(argument);
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(std::get<int>(argument));
        else
            return static_cast<T>(NumberIn(argument));
    }

    static double NumberIn(const HandlerArgument& argument);

    std::vector<Field> _fields;
    Component* _component = nullptr;
    std::string_view _wantedHandler;
    HandlerCall _handler;
};

template <class T>
struct FieldTraits {
    static constexpr bool IS_DESCRIBED = requires(T& value, Fields& fields) { value.Describe(fields); };

    static void Load(T& value, const DataNode& data, [[maybe_unused]] Node& owner) {
        if constexpr (requires { value.Load(data); })
            value.Load(data);
        else if constexpr (IS_DESCRIBED)
            Fields::Of(value).Load(data, owner);
        else
            data.Read(value);
    }

    static void Copy(const T& from, T& to, [[maybe_unused]] const TreeCopy& copy) {
        if constexpr (std::is_copy_assignable_v<T>)
            to = from;
        if constexpr (IS_DESCRIBED)
            Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), copy);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(std::vector<T>& values, const DataNode& data, Node& owner) {
        values.clear();
        for (const DataNode& item : data.OneOrMany())
            FieldTraits<T>::Load(values.emplace_back(), item, owner);
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const TreeCopy& copy) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            FieldTraits<T>::Copy(from[i], to[i], copy);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Load(std::optional<T>& value, const DataNode& data, Node& owner) {
        value.reset();
        if (!data.IsNull())
            FieldTraits<T>::Load(value.emplace(), data, owner);
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const TreeCopy& copy) {
        to.reset();
        if (from)
            FieldTraits<T>::Copy(*from, to.emplace(), copy);
    }
};

template <class Key, class T, class Order>
struct FieldTraits<std::map<Key, T, Order>> {
    static void Load(std::map<Key, T, Order>& values, const DataNode& data, Node& owner) {
        if (!data.IsMap() && !data.IsNull())
            data.Fail("expected a map");
        values.clear();
        for (const DataNode& item : data) {
            DataNode key = item.Blank(DataNode::Kind::Scalar);
            key.SetText(item.Key());
            FieldTraits<T>::Load(values[key.As<Key>()], item, owner);
        }
    }

    static void Copy(const std::map<Key, T, Order>& from, std::map<Key, T, Order>& to, const TreeCopy& copy) {
        to.clear();
        for (const auto& [key, value] : from)
            FieldTraits<T>::Copy(value, to[key], copy);
    }
};

/// The node that content at `where` means by a path from `owner`.
Node& FindReferenced(const DataNode& where, std::string_view path, Node& owner);

/// In content: a path from the owner's node (see Node::Find), or "^" for the nearest ancestor that has a `T`.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Load(Ref<T>& value, const DataNode& data, Node& owner) {
        if (data.IsNull()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, Node>) {
            value = FindReferenced(data, data.Text(), owner);
        } else {
            value = data.Text() == "^" ? FindReferenced(data, "..", owner).GetComponentInParent<T>()
                                       : FindReferenced(data, data.Text(), owner).GetComponent<T>();
            if (!value)
                data.Fail("there is no " + std::string(ComponentType::NameOf<T>()) + " at \"" + data.Text() + "\"");
        }
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const TreeCopy& copy) { to = copy.Map(from.Get()); }
};
