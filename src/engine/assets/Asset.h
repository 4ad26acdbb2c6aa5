#pragma once

#include "engine/assets/Assets.h"

/// An asset by name, loaded at its first use and kept loaded by this handle from then on. `T` provides
///
///     static constexpr std::string_view FOLDER = "models/", ENDING = ".glb";
///     static std::shared_ptr<T> Load(const std::string& path); // Reads through Assets.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : _name(std::move(name)) {}
    /// Wraps something made at run time.
    explicit Asset(std::shared_ptr<T> value, std::string name = {})
        : _name(std::move(name)), _value(std::move(value)) {}

    static bool Exists(std::string_view name) { return Assets::Exists(PathOf(name)); }

    static std::vector<std::string> NamesStartingWith(const std::string& start) {
        std::vector<std::string> names = Assets::List(std::string(T::FOLDER) + start, T::ENDING);
        for (std::string& name : names)
            name.insert(0, start);
        return names;
    }

    void Load(const DataNode& data) {
        *this = Asset(data.Text());
        if (!_name.empty())
            Assets::Mention(data, PathOf(_name), &LoadFile);
    }

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty() || _value; }
    bool operator==(const Asset& other) const {
        return _name == other._name && (!_name.empty() || _value == other._value);
    }

    /// Null when the handle is empty.
    T* Get() const { return Shared().get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* value = Get())
            return *value;
        throw std::runtime_error("used an asset that was never set");
    }

    const std::shared_ptr<T>& Shared() const {
        if (!_value && !_name.empty())
            _value = std::static_pointer_cast<T>(Assets::Get(PathOf(_name), &LoadFile));
        return _value;
    }

private:
    static std::string PathOf(std::string_view name) { return std::string(T::FOLDER).append(name).append(T::ENDING); }
    static std::shared_ptr<void> LoadFile(const std::string& path) { return T::Load(path); }

    std::string _name;
    mutable std::shared_ptr<T> _value;
};
