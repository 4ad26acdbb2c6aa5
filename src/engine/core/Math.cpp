/*
 * Rounds and saturates numbers and works out directions, angles and rotations. The integer
 * conversions share WholeToInt, and both Normalized functions share UnitOrZero, whose exact zero
 * for a vector too short is what LookRotation tests for.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;
using IntLimits = std::numeric_limits<int>;

// Casting a double that is not a number or does not fit is undefined, so both cases are settled
// before the cast. A double holds both limits of int exactly.
int WholeToInt(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, IntLimits::min(), IntLimits::max()));
}

template <class Vector>
Vector UnitOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector(0);
}

} // namespace

int RoundToInt(double value) {
    return WholeToInt(std::nearbyint(value));
}

int CeilToInt(double value) {
    return WholeToInt(std::ceil(value));
}

int FloorToInt(double value) {
    return WholeToInt(std::floor(value));
}

int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, IntLimits::min(), IntLimits::max()));
}

Quat Slerp(const Quat& from, const Quat& to, float share) {
    return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

float MoveTowards(float from, float to, float maxStep) {
    // Within reach it returns `to` itself, so repeated steps land exactly: 0 towards 5 by 2 gives
    // 2, 4, 5.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Equal rotations with a step of 0 return here, before the division. A step of 10 over an
    // angle of 40 gives a share of 0.25.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Normalized(const Vec3& vector) {
    return UnitOrZero(vector);
}

Vec2 Normalized(const Vec2& vector) {
    return UnitOrZero(vector);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180. Adding 0 turns a dot product of -0
    // into +0, without which a zero vector could give 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

float AngleBetween(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap stops
    // rounding from giving acos more than 1.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which gives 20.
    return std::remainder(to - from, 360.0f);
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, Axis::UP) * glm::angleAxis(radians.x, Axis::RIGHT) *
           glm::angleAxis(radians.z, Axis::FORWARD);
}

Vec3 ToEuler(const Quat& rotation) {
    const Mat3 basis = glm::mat3_cast(rotation);
    const Vec3 &right = basis[0], &up = basis[1], &forward = basis[2];
    // The horizontal length is never negative, which keeps pitch within -90 to 90.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    if (level < SHORTEST_DIRECTION) // Straight up or down, yaw and roll are the same turn.
        return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Axis::FORWARD * -z.y : Axis::UP, z));
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation applies the scale before it.
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}
