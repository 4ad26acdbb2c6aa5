#pragma once

#include <glm/gtc/quaternion.hpp>

#include <span>
#include <string>
#include <vector>

/// Where a bone is, relative to its parent.
struct BonePose {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Scale{1};

    glm::mat4 Matrix() const;
};

/// The keyframed motion of a model's bones, with the events that it raises on the way.
struct AnimationClip {
    struct NamedTime {
        float Time = 0;
        std::string Name;
    };

    template <class T>
    struct Keys {
        std::vector<float> Times; ///< Rising. Empty when the clip leaves this alone.
        std::vector<T> Values;
    };

    struct Track {
        int Bone = 0;
        Keys<glm::vec3> Position;
        Keys<glm::quat> Rotation;
        Keys<glm::vec3> Scale;
    };

    std::string Name;
    float Length = 0;
    bool Loop = false;
    float Speed = 0; ///< Metres a second that the feet cover.
    std::vector<NamedTime> Events;
    std::vector<Track> Tracks;

    /// Overwrites what the clip moves; the rest of the pose stays. Times beyond the keys hold the nearest key.
    void Sample(float time, std::span<BonePose> pose) const;
};
