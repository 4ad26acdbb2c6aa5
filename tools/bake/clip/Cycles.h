#pragma once

#include "bake/clip/Gesture.h"

namespace bake {

/// Swings that repeat a whole number of times in a clip: breath, sway, wing beats, the lash of a tail.
class Waves {
public:
    Waves(const DataNode& section, const std::vector<Bone>& bones, float seconds);

    /// `time` is a share of the clip's length.
    void AddTo(Gesture& gesture, float time, float strength) const;

private:
    struct Wave {
        int Target = 0;
        BoneGesture Crest;
        float Times = 1;
        float Phase = 0;
    };

    void AddWithTrail(const Wave& wave, float trail, const std::vector<Bone>& bones);

    std::vector<Wave> _waves;
};

/// A walk: each foot travels backwards on the ground at one speed, then swings forwards through the air.
class Gait {
public:
    Gait(const DataNode& node, const std::vector<Bone>& bones);

    void AddTo(Gesture& gesture, float time) const;
    /// How far the body gets in one cycle.
    float Distance() const { return _stride / _duty; }

private:
    std::vector<std::pair<int, float>> _feet; // Each with the time at which it lands.
    float _stride;                            // How far a foot travels on the ground.
    float _lift;
    float _duty; // The share of the cycle that it spends there.
    float _roll; // How far its toes hang as it leaves.
};

} // namespace bake
