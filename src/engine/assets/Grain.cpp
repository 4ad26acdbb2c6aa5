/*
 * Computes two square pictures from one kind of seamless noise. Hash gives each grid corner a
 * fixed value, Noise blends the corners and sums ever finer grids, and Relief and Mottle turn the
 * sums into bytes. The result depends on nothing but the constants here, so repeated calls give
 * equal pictures.
 */
#include "engine/assets/Grain.h"

#include <algorithm>

namespace {

constexpr int SIZE = 128;
constexpr float BYTE_MAX = 255.0f;

// The remainders make corner `period` the same as corner 0, so opposite edges meet. Mixing in the
// period itself makes the layers differ. x and y must not be negative.
float Hash(int x, int y, int period) {
    auto bits = static_cast<std::uint32_t>((x % period) * 374761 + (y % period) * 668265 + period * 144067);
    bits = (bits ^ (bits >> 13U)) * 1274126177U;
    bits = (bits ^ (bits >> 15U)) * 2246822519U;
    return static_cast<float>(bits >> 24U) / BYTE_MAX;
}

/// Octaves of value noise, from 0 to 1.
float Noise(int x, int y, int firstPeriod, int lastPeriod, float falloff) {
    float sum = 0;
    float weights = 0;
    float weight = 1;
    for (int period = firstPeriod; period <= lastPeriod; period *= 2, weight *= falloff) {
        const Vec2 point = Vec2(x, y) * static_cast<float>(period) / static_cast<float>(SIZE);
        const glm::ivec2 cell(point);
        const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
        const auto row = [&](int at) {
            return glm::mix(Hash(cell.x, at, period), Hash(cell.x + 1, at, period), share.x);
        };
        sum += glm::mix(row(cell.y), row(cell.y + 1), share.y) * weight;
        weights += weight;
    }
    // Dividing by the summed weights keeps the result within 0 to 1, however many layers there
    // are.
    return sum / weights;
}

float Roughness(int x, int y) {
    return Noise(x, y, 8, 64, 0.7f);
}

} // namespace

Bitmap Grain::Relief() {
    constexpr float STEEPNESS = 0.9f;
    constexpr float CLOUD_CONTRAST = 1.6f;
    Bitmap relief(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float here = Roughness(x, y);
            // At the right edge x + 1 is 128, which wraps to column 0. Level ground has slope 0,
            // stored as 0.5, byte 127. Noise below about 0.19 or above 0.81 saturates the cloud.
            const Vec4 offsets((here - Roughness(x + 1, y)) * STEEPNESS, (Roughness(x, y + 1) - here) * STEEPNESS, 0.5f,
                               (Noise(x, y, 4, 32, 0.5f) - 0.5f) * CLOUD_CONTRAST);
            relief.At(x, y) = glm::u8vec4(glm::clamp(offsets + 0.5f, 0.0f, 1.0f) * BYTE_MAX);
        }
    }
    return relief;
}

Bitmap Grain::Mottle() {
    // Noise of 0 gives 0.84, byte 214; from about 0.73 upwards the result is clamped to white.
    constexpr float DARKEST = 0.84f;
    constexpr float RANGE = 0.22f;
    Bitmap mottle(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            mottle.At(x, y) = glm::u8vec4(Vec4(Vec3(Clamp01(DARKEST + RANGE * Roughness(x, y))), 1) * BYTE_MAX);
    return mottle;
}
