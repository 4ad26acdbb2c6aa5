#pragma once

#include "engine/animation/LayerPlayer.h"
#include "engine/assets/Asset.h"

class MeshRenderer;

/// Plays a controller on the first model with bones at or below its node or, if the controller has clips of its own, on
/// the nodes that they name. A clip's events call the handlers of that name on this node. Each time it is shown it
/// starts again from its first states.
class Animator : public Component {
public:
    Asset<AnimatorController> Controller;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnAnimate() override;

    /// Another controller starts from its own first states and values.
    void SetController(const Asset<AnimatorController>& controller);

    /// A name that the controller lacks is an error.
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(std::string_view parameter) { SetFloat(parameter, 0); }

    std::optional<int> FindLayer(std::string_view name) const { return Controller->FindLayer(name); }
    /// Of the state that a layer is in, or is fading to.
    StateInfo State(int layer);
    const std::string& StateName(int layer);

private:
    float& Parameter(std::string_view name);
    void LoadParameters();
    void Start();
    void FindWhatMoves();
    void TakeTransition(std::size_t layer);
    void Enter(std::size_t layer, int state, float fade);
    const AnimationClip* ClipOf(const AnimatorController::State& state) const;
    void CallHook(std::size_t layer, void (StateHook::*callback)(const StateInfo&));
    void WritePose();

    std::vector<float> _parameters;
    std::vector<LayerPlayer> _layers; ///< Empty until it starts.
    Ref<MeshRenderer> _renderer;
    std::vector<Ref<Node>> _nodes;
    std::vector<BonePose> _restPose;
    std::vector<BonePose> _nodePose;
};
