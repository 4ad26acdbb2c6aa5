#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <memory>

/// What the engine knows of a class of component: its name, how to make one, and which callbacks it overrides.
struct ComponentType {
    std::string_view Name;
    std::unique_ptr<Component> (*Make)();
    std::array<bool, PHASE_COUNT> UsesPhase;
    bool UsesFirstFrame;
    bool UsesMoved;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{.Name = NameOf<T>(),
                                        .Make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                        .UsesPhase = {IsOverride(&T::OnPhysicsStep), IsOverride(&T::OnFrame),
                                                      IsOverride(&T::OnAnimate), IsOverride(&T::OnAfterFrame)},
                                        .UsesFirstFrame = IsOverride(&T::OnFirstFrame),
                                        .UsesMoved = IsOverride(&T::OnMoved)};
        return type;
    }

    /// The class's own name, without the scopes around it.
    template <class T>
    static constexpr std::string_view NameOf() {
        std::string_view text = __PRETTY_FUNCTION__; // "... T = Scope::Name]"
        text = text.substr(text.find("T = "));
        text = text.substr(0, text.find_first_of(";]"));
        return text.substr(text.find_last_of(" :") + 1);
    }

private:
    template <class Declarer>
    static constexpr bool IsOverride(void (Declarer::*)()) {
        return !std::is_same_v<Declarer, Component>;
    }
};

/// The components that content may name, under their classes' names.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance() {
        static ComponentRegistry registry;
        return registry;
    }

    template <class... T>
    void Add() {
        ((_types[ComponentType::Of<T>().Name] = &ComponentType::Of<T>()), ...);
    }

    const ComponentType* Find(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : found->second;
    }

    const std::map<std::string_view, const ComponentType*>& All() const { return _types; }

private:
    std::map<std::string_view, const ComponentType*> _types;
};
