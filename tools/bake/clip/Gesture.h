#pragma once

#include "bake/model/Pose.h"
#include "engine/core/DataNode.h"

#include <functional>

namespace bake {

/// A value that may hold only in part, as it does between a key that has it and one that has not.
struct Partial {
    Vec3 Weighted{0};
    float Weight = 0;

    Vec3 Value() const { return Weighted / Weight; }
};

/// What an animator asks of one bone.
struct BoneGesture {
    Vec3 Turn{0}; // Euler degrees, relative to the parent.
    Vec3 Move{0};
    Vec3 Scale{1};
    Partial Aim;         // Euler degrees in the space of `Of`.
    Partial Reach;       // A place in the space of `Of`, which the two bones above bend to bring this one to.
    Partial Step;        // The same for a foot, from where it rests.
    int Of = Bone::NONE; // None: the model's space.

    BoneGesture Mirrored(const std::vector<Bone>& bones) const;
    /// Adds a share of another gesture's turn, move and scale.
    void Add(const BoneGesture& other, float share);
    static BoneGesture Mix(const BoneGesture& from, const BoneGesture& to, float share);
};

/// What an animator asks of every bone.
using Gesture = std::vector<BoneGesture>;

/// Reads an entry such as `ArmR: [10, 0, 0]` or `Foot: {step: 0}` and hands `take` each bone that it names, with
/// whether that is the mirrored one of a pair: a name without its R or L stands for both sides.
void ReadBoneGesture(const std::string& name, const DataNode& node, const std::vector<Bone>& bones,
                     const std::function<void(int bone, const BoneGesture&, bool isTwin)>& take);

} // namespace bake
