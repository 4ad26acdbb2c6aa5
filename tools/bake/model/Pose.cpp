/*
 * Converts between bone positions, poses relative to the parent and matrices in the model's space,
 * and bends a mesh with the result. Poses are indexed like the bones, and parents must precede
 * their children.
 */
#include "bake/model/Pose.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace bake {

Pose RestPose(const std::vector<Bone>& bones) {
    Pose pose;
    for (const Bone& bone : bones) {
        // Subtracting positions is enough because bones have no rotation at rest; rotation and
        // scale keep their neutral defaults.
        const glm::vec3 origin = bone.Parent == Bone::NONE ? glm::vec3(0) : bones[bone.Parent].Position;
        pose.push_back({.Translation = bone.Position - origin});
    }
    return pose;
}

Pose SampleClip(const Clip& clip, float time) {
    const std::size_t last = clip.Frames.size() - 1;
    // For 5 frames over 2 seconds, a time of 0.75 gives place 1.5: frame 1, blended halfway into
    // frame 2. The clip needs a frame and a duration above 0; looping is left to the caller.
    const float place = std::clamp(time / clip.Duration, 0.0f, 1.0f) * static_cast<float>(last);
    const auto frame = static_cast<std::size_t>(place);
    const float share = place - static_cast<float>(frame);
    // At the very end there is no next frame, so the last one blends with itself.
    const Pose& next = clip.Frames[std::min(frame + 1, last)];

    Pose pose = clip.Frames[frame];
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        pose[bone] = {glm::mix(pose[bone].Translation, next[bone].Translation, share),
                      glm::slerp(pose[bone].Rotation, next[bone].Rotation, share),
                      glm::mix(pose[bone].Scale, next[bone].Scale, share)};
    }
    return pose;
}

std::vector<glm::mat4> BoneMatrices(const std::vector<Bone>& bones, const Pose& pose) {
    std::vector<glm::mat4> matrices;
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        const glm::mat4 moved = glm::translate(glm::mat4(1), pose[bone].Translation);
        const glm::mat4 local = glm::scale(moved * glm::mat4_cast(pose[bone].Rotation), pose[bone].Scale);
        const int parent = bones[bone].Parent;
        // The parent's matrix is already in the list, as parents come first.
        matrices.push_back(parent == Bone::NONE ? local : matrices[parent] * local);
    }
    return matrices;
}

Model Posed(const Model& model, const Pose& pose) {
    Model posed{model.Primitives, {}, {}};
    if (model.Bones.empty()) {
        return posed;
    }
    std::vector<glm::mat4> skin = BoneMatrices(model.Bones, pose);
    for (std::size_t bone = 0; bone < skin.size(); ++bone) {
        // Moves a vertex from the rest model into the bone's space before the bone places it. In
        // the rest pose the two cancel out.
        skin[bone] = glm::translate(skin[bone], -model.Bones[bone].Position);
    }
    for (Primitive& primitive : posed.Primitives) {
        for (Vertex& vertex : primitive.Vertices) {
            glm::mat4 blend(0);
            for (int slot = 0; slot < vertex.Weights.length(); ++slot) {
                // Weights should add up to 1, or the vertex is pulled towards or away from the
                // origin. Slots of weight 0 still need a valid joint index.
                blend += skin[vertex.Joints[slot]] * vertex.Weights[slot];
            }
            vertex.Position = blend * glm::vec4(vertex.Position, 1);
            vertex.Normal = glm::normalize(glm::mat3(blend) * vertex.Normal);
        }
    }
    return posed;
}

} // namespace bake
