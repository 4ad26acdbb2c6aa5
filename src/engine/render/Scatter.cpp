/*
 * Gives random numbers and directions for effects. Everything here draws from the one generator in
 * Within.
 */
#include "engine/render/Scatter.h"

#include "engine/core/Random.h"

float Scatter::Within(const Vec2& range) {
    static RandomGenerator generator;
    return Lerp(range.x, range.y, generator.Value());
}

float Scatter::Signed() {
    return Within({-1, 1});
}

Vec3 Scatter::InCube() {
    return {Signed(), Signed(), Signed()};
}

Vec3 Scatter::OnSphere() {
    // 180 degrees opens the cone to the whole sphere.
    return InCone(Axis::FORWARD, 180);
}

Vec3 Scatter::InCone(const Vec3& axis, float degrees) {
    // An even draw of the cosine, 0.5 to 1 for 60 degrees, spreads directions evenly over the cap.
    const float along = Within({std::cos(glm::radians(degrees)), 1});
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = Signed() * PI;
    return LookRotation(axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}
