/*
 * Drives a controller's layers each frame and writes the blended result to a model's bones or to
 * nodes. Starting is lazy: the first frame or the first query of a state loads the parameters,
 * finds what moves and enters state 0 of each layer. An empty layer list means "not started", and
 * hooks can bring that about in the middle of a frame by hiding the node, so the code checks the
 * list again after calling them.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

void Animator::Describe(Fields& fields) {
    fields("Controller", Controller);
}

// Clearing the layers makes the next Start enter the first states again. Pending triggers are
// dropped, while other parameters keep their values.
void Animator::OnDisable() {
    _layers.clear();
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (Controller->Parameters[i].IsTrigger)
            _parameters[i] = 0;
    }
}

void Animator::OnAnimate() {
    // While time stands still nothing advances, but an animator that has not started yet still
    // goes through once, so that it shows its first pose.
    if (!Controller || (Time::Delta() <= 0 && !_layers.empty()))
        return;
    Start();
    std::vector<std::string> events;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        TakeTransition(i);
        if (i >= _layers.size())
            return; // A hook has hidden the node.
        _layers[i].Advance(Time::Delta(), _parameters, events);
        CallHook(i, &StateHook::OnStateUpdate);
    }
    WritePose();
    // Sent only after the loop and the pose are done, so a handler that hides the node or changes
    // the controller cannot disturb them.
    for (const std::string& event : events)
        GetNode().Send(event);
}

void Animator::SetController(const Asset<AnimatorController>& controller) {
    if (Controller == controller)
        return;
    Controller = controller;
    _parameters.clear();
    _layers.clear();
    // An empty rest pose is what makes Start call FindWhatMoves again for the new controller.
    _restPose.clear();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    Parameter(parameter) = value;
}

float Animator::GetFloat(std::string_view parameter) {
    return Parameter(parameter);
}

StateInfo Animator::State(int layer) {
    Start();
    return _layers.at(layer).Info(_parameters);
}

const std::string& Animator::StateName(int layer) {
    Start();
    return _layers.at(layer).Current().Name;
}

float& Animator::Parameter(std::string_view name) {
    const std::optional<int> index = Controller->FindParameter(name);
    if (!index)
        throw std::runtime_error(fmt::format("the controller {} has no parameter {}", Controller.Name(), name));
    // Lets a parameter be set before the animator has started.
    LoadParameters();
    return _parameters[*index];
}

// Appends only the values that are still lacking, so those set before the start, or kept while
// hidden, are not reset.
void Animator::LoadParameters() {
    for (std::size_t i = _parameters.size(); i < Controller->Parameters.size(); ++i)
        _parameters.push_back(Controller->Parameters[i].Initial);
}

void Animator::Start() {
    if (!_layers.empty())
        return;
    LoadParameters();
    if (_restPose.empty())
        FindWhatMoves();
    for (const AnimatorController::Layer& layer : Controller->Layers)
        _layers.emplace_back(layer);
    for (std::size_t i = 0; i < _layers.size(); ++i)
        Enter(i, 0, 0);
}

void Animator::FindWhatMoves() {
    _nodes.clear();
    _renderer = nullptr;
    for (const std::string& path : Controller->NodePaths) {
        Node* node = GetNode().Find(path);
        if (!node)
            throw ContentError(
                fmt::format("{}: the controller {} finds no node \"{}\"", GetNode().Path(), Controller.Name(), path));
        _nodes.emplace_back(node);
        _restPose.push_back({node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
    }
    // Clips of the controller's own move the nodes collected above, so no model is needed and the
    // rest pose stays in the order of NodePaths.
    if (!Controller->NodeClips.empty())
        return;
    for (MeshRenderer* renderer : GetNode().GetComponentsInChildren<MeshRenderer>(Search::All)) {
        if (renderer->Model && !renderer->Model->Bones.empty()) {
            _renderer = renderer;
            _restPose = renderer->Model->RestPose();
            return;
        }
    }
}

void Animator::TakeTransition(std::size_t layer) {
    const AnimatorController::Transition* transition = _layers[layer].DueTransition(_parameters);
    if (!transition)
        return;
    // Triggers are spent before the hooks run, so one that a hook sets again remains for a later
    // transition.
    for (const AnimatorController::Condition& condition : transition->Conditions) {
        if (Controller->Parameters[condition.Parameter].IsTrigger)
            _parameters[condition.Parameter] = 0;
    }
    CallHook(layer, &StateHook::OnStateExit);
    // The exit hook may have hidden the node and so emptied the layers.
    if (layer < _layers.size())
        Enter(layer, transition->To, transition->Fade);
}

void Animator::Enter(std::size_t layer, int state, float fade) {
    _layers[layer].Enter(state, ClipOf(Controller->Layers[layer].States[state]), fade, _parameters);
    CallHook(layer, &StateHook::OnStateEnter);
}

// The first listed name that exists wins: for a state listing "a" and "b", a model with only "b"
// plays "b". A state without names has no clip, but names that all fail to match are an error.
const AnimationClip* Animator::ClipOf(const AnimatorController::State& state) const {
    const std::vector<AnimationClip>& clips = _renderer ? _renderer->Model->Clips : Controller->NodeClips;
    for (const std::string& name : state.Clips) {
        if (const auto found = std::ranges::find(clips, name, &AnimationClip::Name); found != clips.end())
            return &*found;
    }
    if (state.Clips.empty())
        return nullptr;
    throw ContentError(fmt::format("{}: there is no clip {} for the controller {}", GetNode().Path(),
                                   state.Clips.front(), Controller.Name()));
}

void Animator::CallHook(std::size_t layer, void (StateHook::*callback)(const StateInfo&)) {
    const std::string& name = _layers[layer].Current().Hook;
    if (name.empty())
        return;
    const auto& components = GetNode().Components();
    const auto found =
        std::ranges::find(components, name, [](const auto& component) { return component->Type().Name; });
    StateHook* hook = found == components.end() ? nullptr : dynamic_cast<StateHook*>(found->get());
    if (!hook)
        throw ContentError(
            fmt::format("{}: the controller {} needs a {} here", GetNode().Path(), Controller.Name(), name));
    hook->Guarded([&] { (hook->*callback)(_layers[layer].Info(_parameters)); });
}

void Animator::WritePose() {
    _nodePose.resize(_nodes.size());
    const std::span<BonePose> pose = _renderer ? _renderer->Pose() : std::span(_nodePose);
    // Each frame starts from the rest pose, so whatever no layer moves returns to rest instead of
    // keeping its last position.
    std::ranges::copy(_restPose, pose.begin());
    for (LayerPlayer& layer : _layers)
        layer.Apply(pose);
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        // A node destroyed since the search is skipped, and its index still keeps the others in
        // step with the pose.
        if (Node* node = _nodes[i]) {
            node->SetLocalPosition(pose[i].Position);
            node->SetLocalRotation(pose[i].Rotation);
            node->SetLocalScale(pose[i].Scale);
        }
    }
}
