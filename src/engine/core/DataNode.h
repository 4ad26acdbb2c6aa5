#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A value of a content file (nothing, a scalar, a list or an ordered map) that remembers its file and line.
/// Whatever does not fit what the reader asks for raises a ContentError that names both.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    DataNode() = default;

    /// Reads YAML, with its anchors and `<<` merges. `fileName` is what errors call the text.
    static DataNode Parse(std::string_view yaml, std::string fileName);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    /// The key of this value in its map.
    const std::string& Key() const { return _key; }
    const std::string& Text() const;

    /// The items of a list or the values of a map, in the order of the file; none for anything else.
    const std::vector<DataNode>& Items() const { return _items; }
    std::vector<DataNode>& Items() { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t Size() const { return _items.size(); }

    /// The items of a list, none for nothing, and any other value as a list of one.
    std::span<const DataNode> OneOrMany() const;

    const DataNode* Find(std::string_view key) const;
    DataNode* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// A value that must be there.
    const DataNode& operator[](std::string_view key) const;
    const DataNode& At(std::size_t index) const;

    /// A value that may be left out: then nothing, which has no items.
    const DataNode& Optional(std::string_view key) const;

    /// A bool, number, string, enumeration (by name or number), vector, rotation (Euler degrees) or std::vector of
    /// these. One number fills a whole vector; "#rrggbb" and "#rrggbbaa" are colours; a Vec4 of three has alpha 1.
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const DataNode* value = Find(key))
            value->Read(fallback);
        return fallback;
    }

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Vec4& value) const;
    void Read(Quat& value) const;
    void Read(DataNode& value) const { value = *this; }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Read(Enum& value) const {
        value = static_cast<Enum>(Choice(ENUM_NAMES<Enum>));
    }

    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        for (const DataNode& item : OneOrMany())
            values.push_back(item.As<T>());
    }

    /// Fails unless this is a map, or nothing, with no key but these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Lays `over` on top of this value: maps merge key by key, anything else replaces.
    void Merge(const DataNode& over);

    /// Adds or replaces a value of a map. Nothing becomes a map.
    DataNode& Set(std::string_view key, DataNode value);
    void Remove(std::string_view key);

    /// Makes this value a scalar; it keeps its key and its place in the file.
    void SetText(std::string text);

    /// An empty value of that kind, which errors place where this one stands.
    DataNode Blank(Kind kind) const;

private:
    friend class DataParser;

    int Choice(std::span<const std::string_view> names) const;
    void ReadNumbers(std::span<float> numbers, std::size_t fewest) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<DataNode> _items;
};
