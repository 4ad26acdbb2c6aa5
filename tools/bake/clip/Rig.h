#pragma once

#include "bake/clip/Gesture.h"

namespace bake {

/// Turns a gesture into a pose: crouches until planted feet reach the ground, then bends limbs to their goals.
/// `stature` scales moves and steps.
Pose Solve(const std::vector<Bone>& bones, const Gesture& gesture, float stature);

/// Lifts a pose until no joint is nearer to the floor than `clearance`, or than it is at rest.
void KeepAboveFloor(const std::vector<Bone>& bones, Pose& pose, float clearance);

} // namespace bake
