#pragma once

#include "engine/assets/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The parameters, states and transitions of animation/controllers/<name>.yaml. Shared by all who play it.
struct AnimatorController {
    static constexpr std::string_view FOLDER = "animation/controllers/", ENDING = ".yaml";

    /// Floats, bools and triggers are all numbers; the last two are 0 or 1.
    struct Parameter {
        std::string Name;
        float Initial = 0;
        bool IsTrigger = false;
    };

    struct Condition {
        int Parameter = 0;
        bool IsAbove = true;
        float Limit = 0;
    };

    struct Transition {
        int To = 0;
        std::vector<Condition> Conditions;
        float After = 0; ///< The share of the state that must have played.
        float Fade = 0;  ///< Seconds.
    };

    struct State {
        std::string Name;
        std::vector<std::string> Clips; ///< The first that exists plays. None lets the layers below show.
        std::optional<int> Speed;       ///< The parameter that is the play rate.
        std::optional<int> Pace;        ///< The parameter, in metres a second, that the clip's feet keep up with.
        std::optional<int> Offset;      ///< The parameter that is the share at which the clip starts.
        std::string Hook;
        std::vector<Transition> Transitions;
    };

    struct Layer {
        std::string Name;
        bool IsAdditive = false;   ///< Adds how far its clip has moved from its first key, instead of replacing.
        std::vector<State> States; ///< The first is where it starts.
    };

    std::vector<Parameter> Parameters;
    std::vector<Layer> Layers;

    /// Clips written in the controller itself move nodes instead of bones; their tracks index these paths.
    std::vector<AnimationClip> NodeClips;
    std::vector<std::string> NodePaths;

    static std::shared_ptr<AnimatorController> Load(const std::string& path);

    std::optional<int> FindParameter(std::string_view name) const;
    std::optional<int> FindLayer(std::string_view name) const;
};
