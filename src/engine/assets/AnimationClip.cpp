/*
 * Samples keyframed tracks into a pose by blending the two keys around a time, and turns a bone's
 * pose into a matrix.
 */
#include "engine/assets/AnimationClip.h"

#include <algorithm>

namespace {

glm::vec3 Between(const glm::vec3& from, const glm::vec3& to, float share) {
    return glm::mix(from, to, share);
}

glm::quat Between(const glm::quat& from, const glm::quat& to, float share) {
    return glm::slerp(from, to, share);
}

template <class T>
void SampleKeys(const AnimationClip::Keys<T>& keys, float time, T& value) {
    // Without keys the value keeps what the caller put there.
    if (keys.Times.empty()) {
        return;
    }
    // The first key later than `time`. With keys at 0, 1 and 3 and a time of 2 this is index 2,
    // and the share below is (2 - 1) / (3 - 1) = 0.5.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys.Times, time) - keys.Times.begin());
    // Before the first key or from the last one on, there are no two keys to blend.
    if (next == 0 || next == keys.Times.size()) {
        value = next == 0 ? keys.Values.front() : keys.Values.back();
        return;
    }
    const float share = (time - keys.Times[next - 1]) / (keys.Times[next] - keys.Times[next - 1]);
    value = Between(keys.Values[next - 1], keys.Values[next], share);
}

} // namespace

// Each rotated axis is multiplied by its own scale, so a point is scaled first, then rotated, then
// moved.
glm::mat4 BonePose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return {glm::vec4(axes[0] * Scale.x, 0), glm::vec4(axes[1] * Scale.y, 0), glm::vec4(axes[2] * Scale.z, 0),
            glm::vec4(Position, 1)};
}

// The pose needs an entry for each index that the tracks name.
void AnimationClip::Sample(float time, std::span<BonePose> pose) const {
    for (const Track& track : Tracks) {
        BonePose& bone = pose[static_cast<std::size_t>(track.Bone)];
        SampleKeys(track.Position, time, bone.Position);
        SampleKeys(track.Rotation, time, bone.Rotation);
        SampleKeys(track.Scale, time, bone.Scale);
    }
}
