#pragma once

#include "bake/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bake {

/// Mirrors a model in x, which takes it from the game's left-handed space to glTF's right-handed one, and back.
inline Model SwapHandedness(Model model) {
    for (Primitive& primitive : model.Primitives) {
        primitive.Transform(glm::scale(glm::mat4(1), {-1, 1, 1}));
    }
    for (Bone& bone : model.Bones) {
        bone.Position.x = -bone.Position.x;
    }
    for (Clip& clip : model.Clips) {
        for (std::vector<BonePose>& frame : clip.Frames) {
            for (BonePose& pose : frame) {
                pose.Translation.x = -pose.Translation.x;
                pose.Rotation.y = -pose.Rotation.y;
                pose.Rotation.z = -pose.Rotation.z;
            }
        }
    }
    return model;
}

} // namespace bake
