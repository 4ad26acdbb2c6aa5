#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <numbers>

// Space is left-handed: y up, z forward and north, x right and east. Angles are in degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha as shares of 1.
using Color = glm::vec4;

inline constexpr float PI = std::numbers::pi_v<float>;

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
} // namespace Axis

/// The nearest integer, halves to the even one. Saturates; not-a-number gives 0.
int RoundToInt(double value);
int CeilToInt(double value);
int FloorToInt(double value);

/// The nearest value that 32 bits can hold.
int Saturate(std::int64_t value);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`; `share` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

/// The shorter arc from `from` to `to`; `share` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float share);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 Normalized(const Vec3& vector);
Vec2 Normalized(const Vec2& vector);

/// The vector without its height.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

/// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Quat& a, const Quat& b);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Pitch (x, positive looks down), yaw (y, positive turns right) and roll (z). Rolls first and yaws last.
Quat FromEuler(const Vec3& degrees);

/// The inverse of FromEuler, each angle from -180 to 180.
Vec3 ToEuler(const Quat& rotation);

/// The rotation that turns +z onto `forward`; none when `forward` is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::UP);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);
