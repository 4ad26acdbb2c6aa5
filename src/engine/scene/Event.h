#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class DataNode;
class TreeCopy;

/// The handlers that content has bound to an event: "path:Handler" or "path:Handler(argument)", or a list of these. The
/// handler is looked for on the node at that path and then on its ancestors.
class EventBindings {
public:
    void Load(const DataNode& data, Node& owner);
    void CopyFrom(const EventBindings& original, const TreeCopy& copy);
    /// `payload` goes to the handlers that content gave no argument.
    void Call(const HandlerArgument& payload) const;
    bool IsEmpty() const { return _bindings.empty(); }

private:
    struct Binding {
        Ref<Component> Target;
        std::string Handler;
        HandlerArgument Argument;
    };

    static Binding Parse(const DataNode& data, Node& owner);

    std::vector<Binding> _bindings;
};

/// Tells first the handlers bound in content and then its listeners, in the order they were added. A listener whose
/// owner is gone is dropped. One added during a raise waits for the next; one removed during a raise is not called.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `listener` is a method of `owner` or any callable, and takes the event's payload or nothing.
    template <class Owner, class Callable>
    void AddListener(Owner* owner, Callable listener) {
        if constexpr (std::is_invocable_v<Callable&, Args...> && !std::is_member_pointer_v<Callable>)
            Add(owner, std::move(listener));
        else if constexpr (std::is_invocable_v<Callable&>)
            Add(owner, [listener = std::move(listener)](Args...) mutable { listener(); });
        else if constexpr (std::is_invocable_v<Callable&, Owner*, Args...>)
            Add(owner, [owner, listener](Args... args) { (owner->*listener)(args...); });
        else
            Add(owner, [owner, listener](Args...) { (owner->*listener)(); });
    }

    bool HasListener(const Object* owner) const {
        return std::ranges::any_of(_listeners,
                                   [owner](const auto& listener) { return listener->Owner.Get() == owner; });
    }

    void RemoveListeners(const Object* owner) {
        for (const auto& listener : _listeners) {
            if (listener->Owner.Get() == owner)
                listener->Owner = nullptr;
        }
    }

    /// What content has bound stays.
    void RemoveAllListeners() {
        for (const auto& listener : std::exchange(_listeners, {}))
            listener->Owner = nullptr;
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners; // A listener may change the list, or end this event's life.
        if (!_bindings.IsEmpty())
            _bindings.Call(PayloadOf(args...));
        for (const auto& listener : listeners) {
            if (listener->Owner)
                listener->Call(args...);
        }
    }

    EventBindings& Bindings() { return _bindings; }
    const EventBindings& Bindings() const { return _bindings; }

private:
    struct Listener {
        Ref<const Object> Owner;
        std::function<void(Args...)> Call;
    };

    void Add(const Object* owner, std::function<void(Args...)> call) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->Owner; });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
    }

    template <class... Payload>
    static HandlerArgument PayloadOf([[maybe_unused]] const Payload&... payload) {
        if constexpr (sizeof...(Payload) == 1 && ((!std::is_pointer_v<Payload>)&&...) &&
                      std::is_constructible_v<HandlerArgument, const Payload&...>)
            return HandlerArgument(payload...);
        else
            return {};
    }

    EventBindings _bindings;
    std::vector<std::shared_ptr<Listener>> _listeners;
};

template <class T>
struct FieldTraits;

template <class... Args>
struct FieldTraits<Event<Args...>> {
    static void Load(Event<Args...>& event, const DataNode& data, Node& owner) { event.Bindings().Load(data, owner); }

    static void Copy(const Event<Args...>& from, Event<Args...>& to, const TreeCopy& copy) {
        to.Bindings().CopyFrom(from.Bindings(), copy);
    }
};
