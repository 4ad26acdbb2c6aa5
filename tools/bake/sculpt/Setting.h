#pragma once

#include "bake/model/Model.h"
#include "engine/core/DataNode.h"

namespace bake::sculpt {

/// What a shape takes over from the groups around it.
struct Setting {
    const std::vector<Bone>* Bones = nullptr;
    Mat4 Frame{1};
    int Carrier = 0;
    bool IsMirrored = false;
    float Girth = 1;
    float Blend = 0;
    const DataNode* Paint = nullptr;
    std::size_t Piece = 0;

    /// A bone by name; its twin when mirrored.
    int BoneOf(const DataNode& name) const;
    /// The frame at a bone's joint.
    Mat4 FrameOf(int bone) const;
    /// The frame a share of the way along a bone, with y pointing back to its joint.
    Mat4 FrameAlong(int bone, float share) const;
};

} // namespace bake::sculpt
