#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/Random.h"

#include <optional>

namespace bake::solid {

class Scope;

/// A value of a recipe together with the names it can see. Wherever a number is due, a formula may stand.
class Value {
public:
    /// When `node` is just the name of a parameter, the value is that parameter's.
    Value(const DataNode& node, const Scope& scope);

    const DataNode& Node() const { return *_node; }
    const std::string& Text() const { return _node->Text(); }
    bool Has(std::string_view key) const { return _node->Has(key); }
    Value operator[](std::string_view key) const { return {(*_node)[key], *_scope}; }
    Value At(std::size_t index) const { return {_node->At(index), *_scope}; }
    /// The items of a list, or anything else as a list of one.
    std::vector<Value> Items() const;
    /// One of the items, by chance.
    Value Pick() const;

    float Number() const;
    /// Up to four numbers; those left out are taken from `rest`.
    Vec4 Numbers(Vec4 rest = {}) const;
    /// Three numbers, or one for all three.
    Vec3 Vector() const;
    std::vector<Vec4> Points(Vec4 rest = {}) const;

    float Get(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Number() : fallback; }
    int Count(std::string_view key, int fallback, int least) const;
    bool Flag(std::string_view key) const { return Get(key, 0) != 0; }

    /// The value with x, y and z known as well, worked out for one point.
    Vec3 VectorAt(Vec3 point) const;

private:
    friend class Scope;

    const DataNode* _node;
    const Scope* _scope;
    /// Set once worked out, so that a random parameter is the same at each use.
    std::optional<float> _number;
};

/// The parameters in force at one place of a recipe. A part sees those of whoever uses it.
class Scope {
public:
    explicit Scope(RandomGenerator& random) : _random(random) {}
    explicit Scope(const Scope* outer) : _outer(outer), _random(outer->_random) {}
    Scope(const Scope&) = delete;

    void Set(std::string_view name, float number);
    /// Sets each entry of a map, or of a list of maps; the later holds.
    void SetAll(const Value& parameters);
    /// Sets the entries of a map that this scope has not been given. Each may use those before it.
    void SetDefaults(const DataNode& parameters);

    RandomGenerator& Chance() const { return _random; }

private:
    friend class Value;

    void Bind(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;

    const Scope* _outer = nullptr;
    RandomGenerator& _random;
    std::vector<std::pair<std::string_view, Value>> _values;
};

} // namespace bake::solid
