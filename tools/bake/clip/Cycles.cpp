/*
 * Adds repeating motion on top of a gesture: cosine swings for single bones and those that trail
 * them, and a cycle of ground and air for feet. Both take time as a share of the clip.
 */
#include "bake/clip/Cycles.h"

#include "bake/clip/Skeleton.h"

namespace bake {

Waves::Waves(const DataNode& section, const std::vector<Bone>& bones, float seconds) {
    for (const DataNode& entry : section) {
        for (const DataNode& node : entry.OneOrMany()) {
            node.AllowKeys({"turn", "move", "scale", "times", "period", "phase", "alternate", "trail"});
            // Rounded to whole swings so that a loop closes: a period of 0.6 s in a clip of 2 s
            // gives 3.33, hence 3. An explicit `times` is used as written.
            const float fitting = std::max(std::round(seconds / node.Get("period", seconds)), 1.0f);
            ReadBoneGesture(entry.Key(), node, bones, [&](int bone, const BoneGesture& crest, bool isTwin) {
                const float phase = node.Get("phase", 0.0f) + (isTwin && node.Get("alternate", false) ? 0.5f : 0);
                AddWithTrail({bone, crest, node.Get("times", fitting), phase}, node.Get("trail", 0.0f), bones);
            });
        }
    }
}

// Passes the swing down to all descendants, each generation later by one more trail: at 0.1,
// children lag by 0.1 and grandchildren by 0.2. A trail of zero stays on the target.
void Waves::AddWithTrail(const Wave& wave, float trail, const std::vector<Bone>& bones) {
    _waves.push_back(wave);
    for (int bone = 0; trail != 0 && bone < std::ssize(bones); ++bone) {
        if (bones[bone].Parent == wave.Target)
            AddWithTrail({bone, wave.Crest, wave.Times, wave.Phase + trail}, trail, bones);
    }
}

void Waves::AddTo(Gesture& gesture, float time, float strength) const {
    for (const Wave& wave : _waves)
        gesture[wave.Target].Add(wave.Crest, strength * std::cos(2 * PI * (time * wave.Times - wave.Phase)));
}

Gait::Gait(const DataNode& node, const std::vector<Bone>& bones)
    : _stride(node.Get("stride", 0.0f)), _lift(node.Get("lift", 0.1f)), _duty(node.Get("duty", 0.6f)),
      _roll(node.Get("roll", 0.0f)) {
    node.AllowKeys({"feet", "stride", "lift", "duty", "roll"});
    // Both the duty and what it leaves of the cycle are divided by.
    if (_duty <= 0 || _duty >= 1)
        node.Fail("duty must lie between 0 and 1");
    for (const DataNode& foot : node.Optional("feet"))
        _feet.emplace_back(BoneNamed(bones, foot.Key(), foot), foot.As<float>());
}

void Gait::AddTo(Gesture& gesture, float time) const {
    for (const auto& [foot, landing] : _feet) {
        const float phase = glm::fract(time - landing);
        const float swing = std::max(phase - _duty, 0.0f) / (1 - _duty);
        // Runs from 0 at landing to 1 at lift-off, then eases back to 0, so the foot goes from
        // half a stride ahead to half a stride behind and returns without a jump.
        const float back = phase < _duty ? phase / _duty : 1 - glm::smoothstep(0.0f, 1.0f, swing);
        const float arch = std::sin(PI * swing);
        gesture[foot].Step.Weighted += Vec3(0, _lift * arch, _stride * (0.5f - back));
        gesture[foot].Aim.Weighted.x += _roll * arch * (1.4f - 1.8f * swing);
    }
}

} // namespace bake
