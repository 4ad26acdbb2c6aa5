/*
 * Expands the keys of a move into whole gestures once, in the constructor, then blends the two
 * keys around a time on request. Apply lays named, nested or literal poses onto a gesture. At
 * relies on what the constructor ensures: at least two keys, with strictly rising times from 0 to
 * 1.
 */
#include "bake/clip/Keyframes.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int DEEPEST_POSE = 16;

} // namespace

Keyframes::Keyframes(const DataNode& move, const DataNode& poses, const std::vector<Bone>& bones)
    : _poses(poses), _bones(bones) {
    Gesture base(bones.size());
    Apply(base, move.Optional("pose"), 0);
    for (const DataNode& node : move.Optional("keys")) {
        const float time = ParseNumber<float>(node.Key()).value_or(-1);
        if (time < 0 || time > 1 || (!_keys.empty() && time <= _keys.back().Time))
            node.Fail("the times of keys must rise from 0 to 1");
        // Starts from the move's base pose, not from the key before, so a bone that this key
        // leaves out returns to the base.
        Apply(_keys.emplace_back(Key{time, node.Get("ease", Eases::smooth), base}).Bones, node, 0);
    }
    if (_keys.empty() || _keys.front().Time > 0)
        _keys.insert(_keys.begin(), {0, Eases::smooth, base});
    if (_keys.back().Time < 1)
        _keys.push_back({1, Eases::smooth, (move.Get("hold", false) ? _keys.back() : _keys.front()).Bones});
}

void Keyframes::Apply(Gesture& gesture, const DataNode& pose, int depth) const {
    if (depth == DEEPEST_POSE)
        pose.Fail("a pose is made of itself");
    if (pose.IsScalar()) {
        if (!_poses.Has(pose.Text()))
            pose.Fail("no pose is called \"" + pose.Text() + "\"");
        return Apply(gesture, _poses[pose.Text()], depth + 1);
    }
    for (const DataNode& entry : pose) {
        if (pose.IsList() || entry.Key() == "pose") {
            Apply(gesture, entry, depth + 1);
        } else if (entry.Key() != "ease") {
            if (entry.IsMap())
                entry.AllowKeys({"turn", "move", "scale", "aim", "reach", "step", "of"});
            // Replaces the bone's whole gesture, so nothing that an earlier pose set for it
            // remains.
            ReadBoneGesture(entry.Key(), entry, _bones,
                            [&](int bone, const BoneGesture& own, bool) { gesture[bone] = own; });
        }
    }
}

float Keyframes::Eased(Eases ease, float share) {
    constexpr float OVERSHOOT = 1.7f;
    const float left = 1 - share;
    switch (ease) {
    case Eases::smooth: return glm::smoothstep(0.0f, 1.0f, share);
    case Eases::in: return share * share;
    case Eases::out: return 1 - left * left;
    // Half way this gives 1 + 0.25 * (1.7 - 1.35) = 1.0875, beyond the goal, and it settles at 1.
    case Eases::back: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
    case Eases::linear: break;
    }
    return share;
}

BoneGesture Keyframes::At(int bone, float time) const {
    // The search leaves out both end keys, so `to` has a key before it and falls back to the last.
    // With keys at 0, 0.4 and 1, time 0.7 gives share 0.3 / 0.6 = 0.5.
    const auto to = std::ranges::lower_bound(_keys.begin() + 1, _keys.end() - 1, time, {}, &Key::Time);
    const Key& from = *(to - 1);
    const float share = Clamp01((time - from.Time) / (to->Time - from.Time));
    return BoneGesture::Mix(from.Bones[bone], to->Bones[bone], Eased(to->Ease, share));
}

} // namespace bake
