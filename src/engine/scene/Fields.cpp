/*
 * Carries out loading, copying and handler lookup over the list that a component's Describe fills.
 * The entries hold raw pointers into the described object, so a list must not outlive it.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>

// With a wanted name set, Describe records no fields and keeps only the handler that matches.
Fields::HandlerCall Fields::FindHandler(Component& component, std::string_view name) {
    Fields fields;
    fields._component = &component;
    fields._wantedHandler = name;
    component.Describe(fields);
    return std::move(fields._handler);
}

bool Fields::Has(std::string_view name) const {
    return std::ranges::find(_fields, name, &Field::Name) != _fields.end();
}

void Fields::Load(const DataNode& data, Node& owner) const {
    if (!data.IsMap() && !data.IsNull())
        data.Fail("expected a map of fields");
    for (const DataNode& value : data) {
        const auto field = std::ranges::find(_fields, value.Key(), &Field::Name);
        if (field == _fields.end())
            value.Fail(fmt::format("unknown field \"{}\"", value.Key()));
        field->Load(field->Value, value, owner);
    }
}

// Fields are paired by position, so both lists must come from the same Describe, in the same
// order.
void Fields::CopyFrom(const Fields& original, const TreeCopy& copy) const {
    for (std::size_t i = 0; i < _fields.size(); ++i)
        _fields[i].Copy(original._fields[i].Value, _fields[i].Value, copy);
}

// A bool counts as a number, 1 or 0; a string or no argument throws.
double Fields::NumberIn(const HandlerArgument& argument) {
    return std::visit(
        []<class T>(const T& value) -> double {
            if constexpr (std::is_arithmetic_v<T>)
                return value;
            else
                throw std::runtime_error("a handler that takes a number was given none");
        },
        argument);
}

Node& FindReferenced(const DataNode& where, std::string_view path, Node& owner) {
    Node* node = owner.Find(path);
    if (!node)
        where.Fail(fmt::format("there is no node \"{}\" from {}", path, owner.Path()));
    return *node;
}
