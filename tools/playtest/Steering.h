#pragma once

#include "engine/core/Math.h"

#include <set>
#include <string>

class Player;

/// How a player at the keyboard turns the hero towards a place and walks there, round what stands in the way.
namespace playtest::Steering {

/// How far the hero must turn to face the point, in degrees; positive to the right.
float DegreesTo(const Player& hero, const Vec3& point);

/// Adds the arrow key that turns towards the next corner of the path to `goal`, and the walking key when `walks` and
/// the hero roughly faces it.
void Steer(const Player& hero, const Vec3& goal, bool walks, std::set<std::string>& keys);

/// The keys held down, pressed and released as the wishes change.
class HeldKeys {
public:
    void Hold(std::set<std::string> wanted);

private:
    std::set<std::string> _held;
};

} // namespace playtest::Steering
