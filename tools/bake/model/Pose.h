#pragma once

#include "bake/model/Model.h"

namespace bake {

/// How every bone of a skeleton stands.
using Pose = std::vector<BonePose>;

Pose RestPose(const std::vector<Bone>& bones);

/// The pose of a clip at a time in seconds, held at both ends.
Pose SampleClip(const Clip& clip, float time);

/// For each bone, the matrix from its own space to the model's.
std::vector<glm::mat4> BoneMatrices(const std::vector<Bone>& bones, const Pose& pose);

/// A copy of a skinned model bent into a pose, without bones or clips.
Model Posed(const Model& model, const Pose& pose);

} // namespace bake
