#pragma once

#include "engine/animation/AnimatorController.h"

class DataNode;

/// Turns the text of a controller into its tables, failing with file and line on a name that leads nowhere.
class ControllerReader {
public:
    static AnimatorController Read(const DataNode& data);

private:
    using Layer = AnimatorController::Layer;

    void ReadParameter(const DataNode& data);
    void ReadLayer(const DataNode& data);
    AnimatorController::State ReadState(const DataNode& data) const;
    void ReadTransition(const DataNode& data, Layer& layer) const;
    AnimatorController::Condition ReadCondition(const DataNode& data) const;
    void ReadNodeClip(const DataNode& data);
    AnimationClip::Track ReadNodeTrack(const DataNode& data);

    int ParameterNamed(std::string_view name, const DataNode& where) const;
    std::optional<int> OptionalParameter(const DataNode& state, std::string_view key) const;

    AnimatorController _controller;
    std::string _clipPrefix;
};
