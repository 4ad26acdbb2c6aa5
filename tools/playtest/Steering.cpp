/*
 * Steers as a player at a keyboard would. Steer works out which keys should be down at this
 * moment, and HeldKeys sends the events for what has changed since the last call. Both have to be
 * called again as the hero moves.
 */
#include "playtest/Steering.h"

#include "combat/hero/Player.h"
#include "engine/input/Input.h"
#include "engine/navigation/PathGrid.h"
#include "engine/scene/Node.h"

namespace playtest::Steering {

namespace {

constexpr float AIMED_DEGREES = 8;
// Wider than the aiming angle, so at 20 degrees the hero walks while turning, and at 50 it turns
// on the spot.
constexpr float WALKING_DEGREES = 35;
/// A corner of the path closer than this is where the hero already stands.
constexpr float REACHED_CORNER = 0.4f;

} // namespace

float DegreesTo(const Player& hero, const Vec3& point) {
    const Vec3 way = Flat(point - hero.GetNode().Position());
    const Vec3 facing = Flat(hero.GetNode().Forward());
    // Sine and cosine carry the same factor, so neither vector needs unit length. The result lies
    // between -180 and 180.
    return glm::degrees(std::atan2(glm::cross(facing, way).y, glm::dot(facing, way)));
}

void Steer(const Player& hero, const Vec3& goal, bool walks, std::set<std::string>& keys) {
    const Vec3 from = hero.GetNode().Position();
    Vec3 next = goal;
    // Without a grid or a complete path, the hero heads straight for the goal.
    const Path path = PathGrid::Current ? PathGrid::Current->FindPath(from, goal) : Path{};
    if (path.IsComplete) {
        for (const Vec3& corner : path.Corners) {
            if (glm::distance(Flat(corner), Flat(from)) > REACHED_CORNER) {
                next = corner;
                break;
            }
        }
    }
    // So close, the direction means nothing; no key is added.
    if (glm::length(Flat(next - from)) < 0.01f)
        return;
    const float degrees = DegreesTo(hero, next);
    if (degrees > AIMED_DEGREES)
        keys.insert("Right");
    else if (degrees < -AIMED_DEGREES)
        keys.insert("Left");
    if (walks && std::abs(degrees) < WALKING_DEGREES)
        keys.insert("W");
}

void HeldKeys::Hold(std::set<std::string> wanted) {
    // Releases go out before presses, so a change from Left to Right never has both down. An empty
    // set lets go of everything.
    for (const std::string& key : _held) {
        if (!wanted.contains(key))
            Input::Send(ControlEvent{key, false});
    }
    for (const std::string& key : wanted) {
        if (!_held.contains(key))
            Input::Send(ControlEvent{key, true});
    }
    _held = std::move(wanted);
}

} // namespace playtest::Steering
