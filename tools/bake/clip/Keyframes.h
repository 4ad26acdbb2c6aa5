#pragma once

#include "bake/clip/Gesture.h"

namespace bake {

/// The key poses of a move. Times are shares of its length.
class Keyframes {
public:
    Keyframes(const DataNode& move, const DataNode& poses, const std::vector<Bone>& bones);

    BoneGesture At(int bone, float time) const;

private:
    /// How a key is arrived at: gently at both ends, ever faster, ever slower, evenly, or with an overshoot.
    enum class Eases { smooth, in, out, linear, back };

    struct Key {
        float Time = 0;
        Eases Ease = Eases::smooth;
        Gesture Bones;
    };

    static float Eased(Eases ease, float share);
    void Apply(Gesture& gesture, const DataNode& pose, int depth) const;

    const DataNode& _poses;
    const std::vector<Bone>& _bones;
    std::vector<Key> _keys;
};

} // namespace bake
