#pragma once

#include "engine/core/Math.h"

/// Chance for what is only seen. It stands apart from Random, so that a game plays the same drawn or not.
namespace Scatter {

/// Between the two ends of the range.
float Within(const Vec2& range);
/// From -1 to 1.
float Signed();
Vec3 InCube();
Vec3 OnSphere();
/// A direction at most `degrees` away from `axis`.
Vec3 InCone(const Vec3& axis, float degrees);

} // namespace Scatter
