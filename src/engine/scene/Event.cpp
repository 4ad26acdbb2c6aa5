/*
 * Turns the bindings written in content into components to call, and calls them when an event is
 * raised. Load finds each target at once, so a wrong path or handler name fails while loading and
 * not at the first raise. Call then needs only the stored bindings.
 */
#include "engine/scene/Event.h"

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace {

// The order decides the type: "3" would also read as a float, so int is tried first. What fits
// nothing else stays a string.
HandlerArgument ParseArgument(std::string_view text) {
    if (text == "true" || text == "false")
        return text == "true";
    if (const auto whole = ParseNumber<int>(text))
        return *whole;
    if (const auto number = ParseNumber<float>(text))
        return *number;
    return std::string(text);
}

Component* FindHandlerAtOrAbove(Node* node, std::string_view handler) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->HasHandler(handler))
                return component.get();
        }
    }
    return nullptr;
}

} // namespace

void EventBindings::Load(const DataNode& data, Node& owner) {
    _bindings.clear();
    for (const DataNode& item : data.OneOrMany())
        _bindings.push_back(Parse(item, owner));
}

EventBindings::Binding EventBindings::Parse(const DataNode& data, Node& owner) {
    const std::string_view text = data.Text();
    // The first colon splits, so an argument may hold colons of its own.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        data.Fail(fmt::format("expected path:Handler, found \"{}\"", text));

    Binding binding;
    const std::string_view call = text.substr(colon + 1);
    // Brackets count only if the call ends with one. "Play(2)" has 7 characters and its bracket at
    // 4, so the argument is 7 - 4 - 2 = 1 character from 5 on.
    const std::size_t bracket = call.ends_with(')') ? call.find('(') : std::string_view::npos;
    binding.Handler = call.substr(0, bracket);
    if (bracket != std::string_view::npos)
        binding.Argument = ParseArgument(call.substr(bracket + 1, call.size() - bracket - 2));

    Node& node = FindReferenced(data, text.substr(0, colon), owner);
    binding.Target = FindHandlerAtOrAbove(&node, binding.Handler);
    if (!binding.Target)
        data.Fail(fmt::format("unknown handler \"{}\" at or above {}", binding.Handler, node.Path()));
    return binding;
}

void EventBindings::CopyFrom(const EventBindings& original, const TreeCopy& copy) {
    _bindings = original._bindings;
    // The copied bindings still point at the original's components until each is mapped.
    for (Binding& binding : _bindings)
        binding.Target = copy.Map(binding.Target.Get());
}

void EventBindings::Call(const HandlerArgument& payload) const {
    for (const Binding& binding : _bindings) {
        const bool hasOwnArgument = !std::holds_alternative<std::monostate>(binding.Argument);
        // A target that is gone is skipped.
        if (binding.Target)
            binding.Target->Invoke(binding.Handler, hasOwnArgument ? binding.Argument : payload);
    }
}
