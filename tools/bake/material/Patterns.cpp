/*
 * Computes repeating cloud, brick and stone patterns from a seed and keeps no state, so equal
 * arguments give equal results. The random choices come from `Hash` at lattice places. Rows and
 * columns that run past `count` are wrapped before they are hashed, so both sides of the picture's
 * seam draw the same numbers; a new pattern must do likewise to tile.
 */
#include "bake/material/Patterns.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace bake::material {
namespace {

// `%` keeps the sign of its left side, hence the second step: with a count of 4, -1 becomes -1 + 4
// = 3. Counts must be positive.
glm::ivec2 Wrap(glm::ivec2 place, glm::ivec2 count) {
    return {(place.x % count.x + count.x) % count.x, (place.y % count.y + count.y) % count.y};
}

float GradientNoise(glm::vec2 uv, glm::ivec2 count, int seed) {
    const glm::vec2 point = uv * glm::vec2(count);
    const glm::vec2 corner = glm::floor(point);
    const glm::vec2 inside = point - corner;
    const glm::ivec2 low = Wrap(corner, count);
    const glm::ivec2 high(low.x + 1 == count.x ? 0 : low.x + 1, low.y + 1 == count.y ? 0 : low.y + 1);
    const auto slope = [&](int x, int y, float dx, float dy) {
        const float a = Hash({x, y}, seed);
        // One hash serves both directions: `b` is what remains of `a` without its top 10 bits.
        const float b = a * 1024 - std::floor(a * 1024);
        return (a - 0.5f) * dx + (b - 0.5f) * dy;
    };
    const glm::vec2 blend = inside * inside * (3.0f - 2.0f * inside);
    return glm::mix(
        glm::mix(slope(low.x, low.y, inside.x, inside.y), slope(high.x, low.y, inside.x - 1, inside.y), blend.x),
        glm::mix(slope(low.x, high.y, inside.x, inside.y - 1), slope(high.x, high.y, inside.x - 1, inside.y - 1),
                 blend.x),
        blend.y);
}

} // namespace

float Hash(glm::ivec2 place, int seed) {
    uint32_t bits = static_cast<uint32_t>(place.x) * 0x8DA6B343u + static_cast<uint32_t>(place.y) * 0xD8163841u +
                    static_cast<uint32_t>(seed) * 0xCB1AB31Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24, still below 1.
    return static_cast<float>((bits ^ bits >> 15) >> 8) / static_cast<float>(1 << 24);
}

float Clouds(glm::vec2 uv, glm::ivec2 count, int octaves, int seed) {
    constexpr float FALLOFF = 0.55f;
    float sum = 0;
    float weight = 1.5f;
    // Doubling `count` keeps the period at 1. The noise is zero at its lattice points, and the
    // shift by 0.37 keeps those of successive octaves from coinciding.
    for (int octave = 0; octave < octaves; ++octave, count *= 2, weight *= FALLOFF)
        sum += weight * GradientNoise(uv + 0.37f * static_cast<float>(octave), count, seed + octave * 131);
    return glm::clamp(0.5f + sum, 0.0f, 1.0f);
}

Piece Bricks(glm::vec2 uv, glm::ivec2 count, float stagger, float jitter, float cornerRadius, int seed) {
    const glm::vec2 scale(count);
    const int rawRow = static_cast<int>(std::floor(uv.y * scale.y));
    const int row = Wrap({0, rawRow}, count).y;
    const float x = uv.x * scale.x + stagger * static_cast<float>(row) + jitter * Hash({-1, row}, seed);
    const auto joint = [&](int column) {
        return static_cast<float>(column) + jitter * (Hash(Wrap({column, row}, count), seed + 1) - 0.5f);
    };
    int column = static_cast<int>(std::floor(x));
    // With `jitter` in [0, 1] a joint strays at most half a brick, so one step corrects the guess:
    // if joint 2 lies at 2.15, an `x` of 2.1 belongs to column 1.
    column += x < joint(column) ? -1 : x >= joint(column + 1) ? 1 : 0;

    const glm::vec2 half = glm::vec2(joint(column + 1) - joint(column), 1) / scale / 2.0f;
    const glm::vec2 offset = glm::vec2(x - joint(column), uv.y * scale.y - static_cast<float>(rawRow)) / scale - half;
    const glm::vec2 outside = glm::abs(offset) - half + cornerRadius;
    // Signed distance to a rounded box, negative inside; the return flips it, so that it grows
    // towards the brick's middle.
    const float distance = glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f);
    return {cornerRadius - distance, offset, Wrap({column, row}, count)};
}

Piece Cells(glm::vec2 uv, glm::ivec2 count, float jitter, int seed) {
    const glm::vec2 scale(count);
    const glm::ivec2 home = glm::floor(uv * scale);
    std::array<Piece, 9> around;
    size_t nearest = 0;
    for (size_t i = 0; i < around.size(); ++i) {
        const glm::ivec2 place = home + glm::ivec2(static_cast<int>(i % 3) - 1, static_cast<int>(i / 3) - 1);
        const glm::ivec2 index = Wrap(place, count);
        const glm::vec2 centre =
            glm::vec2(place) + 0.5f + jitter * (glm::vec2(Hash(index, seed), Hash(index, seed + 1)) - 0.5f);
        const glm::vec2 offset = uv * scale - centre;
        // `EdgeDistance` holds the squared distance to the centre for now, in cells; the return
        // works out the real one.
        around[i] = {glm::dot(offset, offset), offset, index};
        nearest = around[i].EdgeDistance < around[nearest].EdgeDistance ? i : nearest;
    }
    // A soft minimum over the borders rounds the corners off.
    constexpr float SHARPNESS = 30;
    float closeness = 0;
    for (size_t i = 0; i < around.size(); ++i) {
        if (i == nearest)
            continue;
        // Gives the distance to the border halfway between two centres: for centres 1 apart and a
        // point 0.2 from the nearer, (0.64 - 0.04) / 2 = 0.3.
        const float apart = glm::distance(around[i].Offset, around[nearest].Offset);
        closeness += std::exp(-SHARPNESS * (around[i].EdgeDistance - around[nearest].EdgeDistance) / (2 * apart));
    }
    return {-std::log(closeness) / SHARPNESS / std::max(scale.x, scale.y), around[nearest].Offset / scale,
            around[nearest].Index};
}

} // namespace bake::material
