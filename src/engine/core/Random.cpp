/*
 * Draws all its numbers from one 64-bit state that Bits advances, so results depend on the seed
 * and on the order of calls.
 */
#include "engine/core/Random.h"

#include <fmt/format.h>

#include <algorithm>

std::uint64_t RandomGenerator::Bits() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Subtracted in 64 bits, since the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

float RandomGenerator::Range(float min, float max) {
    // The clamp stops rounding from stepping past an end, and takes the ends in either order.
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
    constexpr std::uint64_t LARGEST = (1 << 24) - 1; // Every whole number up to here is a float.
    return static_cast<float>(Bits() & LARGEST) / LARGEST;
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Drawing again until a point fits keeps the spread even, but uses up a varying number of
    // draws.
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

Vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

std::string Random::NewGuid() {
    const std::uint64_t high = _generator.Bits();
    const std::uint64_t low = _generator.Bits();
    // The fixed 4 marks a random GUID. `low >> 50` leaves 14 bits under 0x8000, so the fourth
    // group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}
