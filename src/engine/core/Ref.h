#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

/// Something that Refs, listeners and routines can outlive, and know that they have.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    /// True from the end of OnDestroy. The memory stays valid to the end of that frame.
    bool IsDestroyed() const { return !*_isAlive; }

protected:
    void MarkDestroyed() { *_isAlive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// Points at an Object without owning it, and reads as empty once that is destroyed. `T` may be incomplete wherever the
/// Ref is only held or read. Following an empty Ref raises an error, which ends just the running callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _isAlive(target ? static_cast<const Object*>(target)->_isAlive : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _isAlive && *_isAlive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* target = Get())
            return *target;
        throw std::runtime_error(_target ? "followed a reference to something destroyed"
                                         : "followed an empty reference");
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _isAlive;
};
