#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateHook.h"

/// One layer of a controller as it plays: its state, its time, and the fade from what it showed before.
class LayerPlayer {
public:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    explicit LayerPlayer(const AnimatorController::Layer& layer) : _layer(&layer) {}

    const State& Current() const { return _layer->States[_state]; }
    StateInfo Info(std::span<const float> parameters) const;

    /// The first transition out of the state whose time has come and whose conditions hold.
    const Transition* DueTransition(std::span<const float> parameters) const;
    /// `clip` is null for a state that has none.
    void Enter(int state, const AnimationClip* clip, float fade, std::span<const float> parameters);

    /// Plays on, and appends the events that were passed.
    void Advance(float seconds, std::span<const float> parameters, std::vector<std::string>& events);

    /// Lays this layer over the pose of those below.
    void Apply(std::span<BonePose> pose);

private:
    float Rate(std::span<const float> parameters) const;
    float ClipLength() const;
    void SampleOwnPose(std::span<const BonePose> below);

    const AnimatorController::Layer* _layer;
    int _state = 0;
    const AnimationClip* _clip = nullptr;
    float _start = 0;  ///< The share of the clip at which it began.
    float _played = 0; ///< In lengths of the clip.
    float _fadeLength = 0;
    float _fadeLeft = 0;

    /// What it showed last, and a still of that which a fade starts from. In an additive layer these are differences.
    std::vector<BonePose> _shown;
    std::vector<BonePose> _fadeFrom;
    std::vector<BonePose> _firstKey;
};
