/*
 * Builds the tables of a controller from its parsed data, turning each name of a parameter, state
 * or node into an index. Order matters: parameters come first, because states and conditions look
 * their names up among those already stored, and each layer reads its states before its
 * transitions. Problems are reported through the data node that caused them. Clips written in the
 * controller share one list of node paths, which grows as their tracks are read.
 */
#include "engine/animation/ControllerReader.h"

#include "engine/core/Curve.h"
#include "engine/core/DataNode.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <array>

namespace {

constexpr float DEFAULT_FADE = 0.15f;
// Bools and triggers hold 0 or 1, so "Name" becomes a value above 0.5 and "not Name" a value below
// it.
constexpr float BETWEEN_OFF_AND_ON = 0.5f;
/// Clips blend keys in straight lines, so written keys are eased, and whole turns kept, by adding more between them.
constexpr int SAMPLES_BETWEEN_KEYS = 12;

float NumberIn(std::string_view text, const DataNode& where) {
    const auto number = ParseNumber<float>(text);
    if (!number)
        where.Fail("\"" + std::string(text) + "\" is not a number");
    return *number;
}

int StateNamed(const DataNode& name, const AnimatorController::Layer& layer) {
    const auto found = std::ranges::find(layer.States, name.Text(), &AnimatorController::State::Name);
    if (found == layer.States.end())
        name.Fail("the layer " + layer.Name + " has no state " + name.Text());
    return static_cast<int>(found - layer.States.begin());
}

// Collects the full list of times first, then evaluates a curve per axis at each of them. Keys at
// 0 and 1.2 give thirteen times: 0, 0.1, 0.2 and so on up to 1.2. Without keys both lists stay
// empty, which makes sampling leave that part of the pose alone.
AnimationClip::Keys<Vec3> ReadEasedKeys(const DataNode& data) {
    AnimationClip::Keys<Vec3> keys;
    std::array<std::vector<Vec2>, 3> axes;
    for (const DataNode& key : data) {
        const float time = NumberIn(key.Key(), key);
        if (!keys.Times.empty()) {
            const float before = keys.Times.back();
            // Sampling finds its keys by binary search, which needs sorted times. Two keys at the
            // same time fail here too.
            if (time <= before)
                key.Fail("the times of keys must rise");
            // Runs from 1 to 11, as the key before is already in the list and the new one is added
            // after the loop.
            for (int sample = 1; sample < SAMPLES_BETWEEN_KEYS; ++sample)
                keys.Times.push_back(Lerp(before, time, static_cast<float>(sample) / SAMPLES_BETWEEN_KEYS));
        }
        keys.Times.push_back(time);
        const Vec3 value = key.As<Vec3>();
        for (int axis = 0; axis < Vec3::length(); ++axis)
            axes[axis].emplace_back(time, value[axis]);
    }
    // The curves are built from the written keys alone; the times in between only ask them for
    // values.
    const Curve x(axes[0]), y(axes[1]), z(axes[2]);
    for (const float time : keys.Times)
        keys.Values.emplace_back(x.Evaluate(time), y.Evaluate(time), z.Evaluate(time));
    return keys;
}

} // namespace

AnimatorController ControllerReader::Read(const DataNode& data) {
    data.AllowKeys({"extends", "clipPrefix", "parameters", "layers", "clips"});
    ControllerReader reader;
    reader._clipPrefix = data.Get<std::string>("clipPrefix", "");
    for (const DataNode& parameter : data.Optional("parameters"))
        reader.ReadParameter(parameter);
    for (const DataNode& clip : data.Optional("clips"))
        reader.ReadNodeClip(clip);
    for (const DataNode& layer : data["layers"])
        reader.ReadLayer(layer);
    // The controller is a member of a local object, so without the move the return would copy it.
    return std::move(reader._controller);
}

void ControllerReader::ReadParameter(const DataNode& data) {
    const std::string& text = data.Text();
    const bool isTrigger = text == "trigger";
    const float initial = isTrigger || text == "false" ? 0 : text == "true" ? 1 : data.As<float>();
    _controller.Parameters.push_back({data.Key(), initial, isTrigger});
}

void ControllerReader::ReadLayer(const DataNode& data) {
    data.AllowKeys({"additive", "states", "transitions"});
    Layer layer{data.Key(), data.Get("additive", false), {}};
    for (const DataNode& state : data["states"])
        layer.States.push_back(ReadState(state));
    // A player starts in state 0 and indexes the list without a check, so an empty layer must not
    // get through.
    if (layer.States.empty())
        data.Fail("a layer needs a state");
    // A transition may lead to a state written further down, so all states must be in the layer by
    // now.
    for (const DataNode& transition : data.Optional("transitions"))
        ReadTransition(transition, layer);
    _controller.Layers.push_back(std::move(layer));
}

AnimatorController::State ControllerReader::ReadState(const DataNode& data) const {
    data.AllowKeys({"clip", "speed", "pace", "offset", "hook"});
    AnimatorController::State state;
    state.Name = data.Key();
    for (const DataNode& clip : data.Optional("clip").OneOrMany())
        state.Clips.push_back(_clipPrefix + clip.Text());
    state.Speed = OptionalParameter(data, "speed");
    state.Pace = OptionalParameter(data, "pace");
    state.Offset = OptionalParameter(data, "offset");
    state.Hook = data.Get<std::string>("hook", "");
    return state;
}

// Builds the transition once and copies it into each state it leaves from. A state keeps its
// transitions in the order they are written, and the player takes the first that is due, so an
// earlier one wins.
void ControllerReader::ReadTransition(const DataNode& data, Layer& layer) const {
    data.AllowKeys({"from", "to", "when", "after", "fade"});
    AnimatorController::Transition transition{
        StateNamed(data["to"], layer), {}, data.Get("after", 0.0f), data.Get("fade", DEFAULT_FADE)};
    // Without "when" the list stays empty and counts as fulfilled, so the transition waits for its
    // "after" alone.
    for (const DataNode& condition : data.Optional("when").OneOrMany())
        transition.Conditions.push_back(ReadCondition(condition));

    // States listed under "from" are taken literally, so a state may lead back to itself here.
    if (const DataNode* from = data.Find("from")) {
        for (const DataNode& name : from->OneOrMany())
            layer.States[StateNamed(name, layer)].Transitions.push_back(transition);
        return;
    }
    // Without "from" it leaves from each state but its target, which would otherwise keep
    // restarting itself. With the states Idle, Walk and Hit, a transition to Hit goes into Idle
    // and Walk.
    for (AnimatorController::State& state : layer.States)
        if (&state != &layer.States[transition.To])
            state.Transitions.push_back(transition);
}

// The number of words decides the form, so spaces count: "Speed > 2" becomes the index of Speed,
// above, 2, while "Speed>2" is a single word and is looked up as a parameter name. Both
// comparisons are strict; a value equal to the limit fulfils neither.
AnimatorController::Condition ControllerReader::ReadCondition(const DataNode& data) const {
    const std::vector<std::string_view> words = Split(data.Text(), ' ');
    if (words.size() == 1)
        return {ParameterNamed(words[0], data), true, BETWEEN_OFF_AND_ON};
    if (words.size() == 2 && words[0] == "not")
        return {ParameterNamed(words[1], data), false, BETWEEN_OFF_AND_ON};
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<"))
        return {ParameterNamed(words[0], data), words[1] == ">", NumberIn(words[2], data)};
    data.Fail(R"(a condition is "Name", "not Name", "Name > number" or "Name < number")");
}

void ControllerReader::ReadNodeClip(const DataNode& data) {
    data.AllowKeys({"length", "loop", "events", "nodes"});
    AnimationClip clip;
    clip.Name = data.Key();
    clip.Length = data["length"].As<float>();
    clip.Loop = data.Get("loop", false);
    // The key is the name of the event and the value one time or several: a step at 0.2 and 0.7
    // becomes two entries.
    for (const DataNode& event : data.Optional("events"))
        for (const DataNode& time : event.OneOrMany())
            clip.Events.push_back({time.As<float>(), event.Key()});
    // Entries were grouped by name until now. The player raises events in list order, so they are
    // sorted by time; those at the same time stay as written.
    std::ranges::stable_sort(clip.Events, {}, &AnimationClip::NamedTime::Time);
    for (const DataNode& node : data.Optional("nodes"))
        clip.Tracks.push_back(ReadNodeTrack(node));
    _controller.NodeClips.push_back(std::move(clip));
}

AnimationClip::Track ControllerReader::ReadNodeTrack(const DataNode& data) {
    data.AllowKeys({"position", "rotation", "scale"});
    std::vector<std::string>& paths = _controller.NodePaths;
    AnimationClip::Track track;
    // A path not found yields the size of the list, which is just the index it gets when appended
    // below. Clips that move the same node thus share one index.
    track.Bone = static_cast<int>(std::ranges::find(paths, data.Key()) - paths.begin());
    if (track.Bone == std::ssize(paths))
        paths.push_back(data.Key());

    track.Position = ReadEasedKeys(data.Optional("position"));
    track.Scale = ReadEasedKeys(data.Optional("scale"));
    // Angles are eased as plain numbers and only then made into quaternions. The ends of a turn
    // from 0 to 360 degrees are the same rotation, so it is the samples between them that keep the
    // turn.
    const AnimationClip::Keys<Vec3> angles = ReadEasedKeys(data.Optional("rotation"));
    track.Rotation.Times = angles.Times;
    for (const Vec3& degrees : angles.Values)
        track.Rotation.Values.push_back(FromEuler(degrees));
    return track;
}

int ControllerReader::ParameterNamed(std::string_view name, const DataNode& where) const {
    const std::optional<int> parameter = _controller.FindParameter(name);
    if (!parameter)
        where.Fail("there is no parameter " + std::string(name));
    return *parameter;
}

// A missing key is fine and gives nothing, but a key that names an unknown parameter fails.
std::optional<int> ControllerReader::OptionalParameter(const DataNode& state, std::string_view key) const {
    const DataNode* name = state.Find(key);
    return name ? std::optional(ParameterNamed(name->Text(), *name)) : std::nullopt;
}
