/*
 * Plays one layer by counting time in lengths of the clip instead of seconds. Entering a state
 * resets that time and keeps a still of the last shown pose; advancing moves the time and collects
 * events; applying samples the clip, blends it with the still and writes the result over the pose
 * from below. What one call to Apply shows is what the next Enter fades from.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace {

constexpr float EMPTY_STATE_LENGTH = 1;
/// Beyond this rate a walk looks worse than feet that slide.
constexpr float FASTEST_PACE = 2.2f;

BonePose Blend(const BonePose& from, const BonePose& to, float share) {
    return {Lerp(from.Position, to.Position, share), Slerp(from.Rotation, to.Rotation, share),
            Lerp(from.Scale, to.Scale, share)};
}

// Made so that Sum gives the pose back when the bases match. Scale is a factor around 1: from 2 to
// 3 gives 1 + 3 - 2 = 2, and an unmoved bone gives 1, which changes nothing when multiplied.
BonePose Difference(const BonePose& pose, const BonePose& base) {
    return {pose.Position - base.Position, glm::conjugate(base.Rotation) * pose.Rotation,
            Vec3(1) + pose.Scale - base.Scale};
}

BonePose Sum(const BonePose& base, const BonePose& difference) {
    return {base.Position + difference.Position, base.Rotation * difference.Rotation, base.Scale * difference.Scale};
}

} // namespace

StateInfo LayerPlayer::Info(std::span<const float> parameters) const {
    const float rate = Rate(parameters);
    // At rate 0 the division has no answer, so the plain length is reported.
    return {rate > 0 ? ClipLength() / rate : ClipLength(), _played};
}

const LayerPlayer::Transition* LayerPlayer::DueTransition(std::span<const float> parameters) const {
    const auto holds = [parameters](const AnimatorController::Condition& condition) {
        const float value = parameters[condition.Parameter];
        return condition.IsAbove ? value > condition.Limit : value < condition.Limit;
    };
    for (const Transition& transition : Current().Transitions) {
        // Counts only what was played since entering; a start offset does not bring the transition
        // closer.
        if (_played >= transition.After && std::ranges::all_of(transition.Conditions, holds))
            return &transition;
    }
    return nullptr;
}

void LayerPlayer::Enter(int state, const AnimationClip* clip, float fade, std::span<const float> parameters) {
    _state = state;
    _clip = clip;
    // Current() goes by the state set above, so this must come after it.
    _start = Current().Offset ? parameters[*Current().Offset] : 0;
    _played = 0;
    _fadeLength = _fadeLeft = fade;
    // Even in the middle of a fade this is the blended pose, so an interrupted fade goes on
    // without a jump.
    _fadeFrom = _shown;
    // Belongs to the clip before; an additive layer samples it anew when needed.
    _firstKey.clear();
}

void LayerPlayer::Advance(float seconds, std::span<const float> parameters, std::vector<std::string>& events) {
    _fadeLeft = std::max(0.0f, _fadeLeft - seconds);
    const float from = _start + _played;
    // Half a second at rate 2 on a clip of 4 seconds adds 0.25.
    _played += seconds * Rate(parameters) / ClipLength();
    const float to = _start + _played;
    if (!_clip)
        return;

    // One step can cross several laps: from 0.9 to 2.1 it looks at laps 0, 1 and 2. A clip that
    // does not loop has lap 0 only.
    const int lastLap = _clip->Loop ? FloorToInt(to) : 0;
    for (int lap = _clip->Loop ? FloorToInt(from) : 0; lap <= lastLap; ++lap) {
        for (const AnimationClip::NamedTime& event : _clip->Events) {
            // One at the very end must still be passed by a state that leaves on reaching it.
            const float at = static_cast<float>(lap) + std::min(event.Time / ClipLength(), std::nextafter(1.0f, 0.0f));
            // The start counts and the end does not, so an event right on the border between two
            // steps is raised once, by the later one.
            if (at >= from && at < to)
                events.push_back(event.Name);
        }
    }
}

void LayerPlayer::Apply(std::span<BonePose> pose) {
    // With nothing to show, the pose from below stays as it is. The cleared list makes the next
    // fade start from that pose, or from no difference in an additive layer.
    if (!_clip && _fadeLeft == 0) {
        _shown.clear();
        return;
    }
    const auto nothingOver = [&](std::size_t bone) { return _layer->IsAdditive ? BonePose{} : pose[bone]; };
    SampleOwnPose(pose);
    if (_fadeLeft > 0) {
        const float share = glm::smoothstep(0.0f, 1.0f, 1 - _fadeLeft / _fadeLength);
        for (std::size_t bone = 0; bone < pose.size(); ++bone)
            _shown[bone] = Blend(_fadeFrom.empty() ? nothingOver(bone) : _fadeFrom[bone], _shown[bone], share);
    }
    for (std::size_t bone = 0; bone < pose.size(); ++bone)
        pose[bone] = _layer->IsAdditive ? Sum(pose[bone], _shown[bone]) : _shown[bone];
}

// Sampling writes only the bones the clip moves, so the others are first filled with the pose from
// below, or with no change in an additive layer.
void LayerPlayer::SampleOwnPose(std::span<const BonePose> below) {
    if (_layer->IsAdditive)
        _shown.assign(below.size(), {});
    else
        _shown.assign(below.begin(), below.end());
    if (!_clip)
        return;

    const float share = _start + _played;
    // At 2.25 a looping clip of 4 seconds is sampled at 1 second; one that does not loop holds its
    // end.
    _clip->Sample((_clip->Loop ? glm::fract(share) : Clamp01(share)) * _clip->Length, _shown);
    if (!_layer->IsAdditive)
        return;
    if (_firstKey.empty()) {
        _firstKey.resize(below.size());
        _clip->Sample(0, _firstKey);
    }
    for (std::size_t bone = 0; bone < below.size(); ++bone)
        _shown[bone] = Difference(_shown[bone], _firstKey[bone]);
}

// Pace goes before Speed if the clip knows how fast its feet move: a clip made for 1.5 metres a
// second plays at rate 2 when the parameter is 3. Negative values become 0, so a state never plays
// backwards.
float LayerPlayer::Rate(std::span<const float> parameters) const {
    const State& state = Current();
    if (state.Pace && _clip && _clip->Speed > 0)
        return std::clamp(parameters[*state.Pace] / _clip->Speed, 0.0f, FASTEST_PACE);
    return state.Speed ? std::max(0.0f, parameters[*state.Speed]) : 1;
}

// Never 0, as others divide by it.
float LayerPlayer::ClipLength() const {
    return _clip && _clip->Length > 0 ? _clip->Length : EMPTY_STATE_LENGTH;
}
