/*
 * Looks up recipe parameters and works out the values written with them. A Value pairs a node with
 * the Scope whose names it may use, and Find runs from the innermost scope outward. Number and
 * Find call on each other until a formula is down to plain numbers. Random draws come from one
 * generator shared along the chain, so the order of calls affects the results.
 */
#include "bake/solid/Scope.h"

#include "bake/solid/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace bake::solid {
namespace {

/// Tells a formula from a colour or from the name of a paint or a part.
bool IsFormula(const DataNode& node) {
    if (!node.IsScalar() || node.Text().empty() || node.Text()[0] == '#')
        return false;
    const std::string& text = node.Text();
    // `2*w` and `-1` count as formulas, `oak` does not.
    return std::isdigit(static_cast<unsigned char>(text[0])) ||
           !std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter); });
}

} // namespace

Value::Value(const DataNode& node, const Scope& scope) : _node(&node), _scope(&scope) {
    // The copy brings the parameter's own scope along, so a list or map handed inward still
    // resolves its names in the scope it came from.
    if (const Value* parameter = node.IsScalar() ? scope.Find(node.Text()) : nullptr)
        *this = *parameter;
}

std::vector<Value> Value::Items() const {
    // A null node gives no items, unless it comes with a number made by Set.
    if (!_node->IsList())
        return _node->IsNull() && !_number ? std::vector<Value>() : std::vector{*this};
    std::vector<Value> items;
    for (const DataNode& item : *_node)
        items.emplace_back(item, *_scope);
    return items;
}

Value Value::Pick() const {
    if (!_node->IsList())
        return *this;
    return At(static_cast<std::size_t>(_scope->Chance().Range(0, static_cast<int>(_node->Size()))));
}

float Value::Number() const {
    if (_number)
        return *_number;
    const std::string& text = _node->Text();
    if (text == "true" || text == "false")
        return text == "true" ? 1 : 0;
    const auto lookup = [&](std::string_view name) -> std::optional<float> {
        const Value* parameter = _scope->Find(name);
        return parameter ? std::optional(parameter->Number()) : std::nullopt;
    };
    try {
        return Evaluate(text, {lookup, [&] { return _scope->Chance().Value(); }});
    } catch (const std::invalid_argument& error) {
        _node->Fail(fmt::format("in \"{}\": {}", text, error.what()));
    }
}

// A value of [2, 3] over a rest of {0, 0, -1, 0} gives {2, 3, -1, 0}.
Vec4 Value::Numbers(Vec4 rest) const {
    const std::vector<Value> items = Items();
    if (items.size() > 4)
        _node->Fail("too many numbers");
    for (std::size_t i = 0; i < items.size(); ++i)
        rest[static_cast<int>(i)] = items[i].Number();
    return rest;
}

Vec3 Value::Vector() const {
    if (!_node->IsList())
        return Vec3(Number());
    if (_node->Size() != 3)
        _node->Fail("expected one number or three");
    return Numbers();
}

std::vector<Vec4> Value::Points(Vec4 rest) const {
    if (!_node->IsList() || _node->Size() == 0)
        _node->Fail("expected a list of points");
    std::vector<Vec4> points;
    for (const Value& item : Items())
        points.push_back(item.Numbers(rest));
    return points;
}

int Value::Count(std::string_view key, int fallback, int least) const {
    return std::max(least, RoundToInt(Get(key, static_cast<float>(fallback))));
}

Vec3 Value::VectorAt(Vec3 point) const {
    // The node is wrapped anew in this short-lived scope, so that its formulas find x, y and z
    // here before any outer names. A number already fixed is the same at each point.
    Scope here(_scope);
    here.Set("x", point.x);
    here.Set("y", point.y);
    here.Set("z", point.z);
    return _number ? Vec3(*_number) : Value(*_node, here).Vector();
}

void Scope::Set(std::string_view name, float number) {
    // Values keep a pointer to their node, so this one has to outlive them.
    static const DataNode NOWHERE;
    Value value(NOWHERE, *this);
    value._number = number;
    _values.emplace_back(name, value);
}

void Scope::SetAll(const Value& parameters) {
    for (const Value& map : parameters.Items()) {
        if (!map.Node().IsMap())
            map.Node().Fail("expected parameters, or the name of a set of them");
        for (const DataNode& entry : map.Node())
            Bind(entry.Key(), map[entry.Key()]);
    }
}

void Scope::SetDefaults(const DataNode& parameters) {
    // A name bound in an outer scope does not count as given, so the default hides it.
    for (const DataNode& entry : parameters)
        if (std::ranges::none_of(_values, [&](const auto& given) { return given.first == entry.Key(); }))
            Bind(entry.Key(), Value(entry, *this));
}

void Scope::Bind(std::string_view name, Value value) {
    // A list is left as it is, so each Pick from it draws again.
    if (IsFormula(value.Node()))
        value._number = value.Number();
    _values.emplace_back(name, value);
}

// The newest binding is found first and hides older ones. The pointer holds until the next Bind on
// that scope, which may move the entries.
const Value* Scope::Find(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->_outer)
        for (auto entry = scope->_values.rbegin(); entry != scope->_values.rend(); ++entry)
            if (entry->first == name)
                return &entry->second;
    return nullptr;
}

} // namespace bake::solid
