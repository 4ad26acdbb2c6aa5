#pragma once

#include "engine/assets/AnimationClip.h"
#include "engine/assets/Mesh.h"

#include <string_view>

/// The meshes, skeleton and clips of models/<name>.glb, in the game's left-handed space.
class Model {
public:
    static constexpr std::string_view FOLDER = "models/", ENDING = ".glb";
    static constexpr int NO_BONE = -1;

    struct Bone {
        std::string Name;
        int Parent = NO_BONE; ///< Always before this bone in the list.
        BonePose Rest;
        glm::mat4 InverseBind{1};
        Extent Flesh; ///< Round the resting vertices that mostly follow this bone.
    };

    std::vector<Mesh> Meshes;
    std::vector<Bone> Bones;
    std::vector<AnimationClip> Clips;
    Extent Bounds; ///< At rest.

    static std::shared_ptr<Model> Load(const std::string& path);

    /// The bone's index, or NO_BONE.
    int FindBone(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
    std::vector<BonePose> RestPose() const;
};
