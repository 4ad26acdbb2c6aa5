/*
 * Makes repeatable noise from a hash of whole-numbered lattice points, with no stored state.
 * `Noise` blends the chances of the eight corners around a point, `Clouds` layers it, and `CellAt`
 * scatters one seed about each corner and compares the distances.
 */
#include "bake/sculpt/Noise.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace bake::sculpt {
namespace {

// Negative coordinates wrap round when made unsigned, so they hash as well as positive ones.
std::uint32_t Hash(glm::ivec3 point) {
    const glm::uvec3 bits(point);
    std::uint32_t hash = bits.x * 0x8da6b343u + bits.y * 0xd8163841u + bits.z * 0xcb1ab31fu;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
    hash = (hash ^ (hash >> 12)) * 0x297a2d39u;
    return hash ^ (hash >> 15);
}

float ByteOf(std::uint32_t hash, int byte) {
    return static_cast<float>((hash >> (8 * byte)) & 0xff) / 255;
}

} // namespace

float Chance(glm::ivec3 point) {
    return static_cast<float>(Hash(point) & 0xffff) / 0xffff;
}

float Noise(glm::vec3 point) {
    const glm::vec3 floor = glm::floor(point);
    const glm::ivec3 corner(floor);
    const glm::vec3 inside = point - floor;
    // The curve is level at 0 and 1, so that no creases show where lattice cubes meet; 0.25
    // becomes about 0.156.
    const glm::vec3 share = inside * inside * (3.0f - 2.0f * inside);
    const auto along = [&](int y, int z) {
        return glm::mix(Chance(corner + glm::ivec3(0, y, z)), Chance(corner + glm::ivec3(1, y, z)), share.x);
    };
    return glm::mix(glm::mix(along(0, 0), along(1, 0), share.y), glm::mix(along(0, 1), along(1, 1), share.y), share.z);
}

float Clouds(glm::vec3 point) {
    // Each octave is skewed, so that the lattice does not show.
    const auto finer = [](glm::vec3 p) { return glm::vec3(p.y + p.z, p.z - p.x, p.x - 0.6f * p.y) * 1.6f + 7.3f; };
    const glm::vec3 second = finer(point);
    // The weights add up to 1, which keeps the sum in the range of `Noise`.
    return 0.5f * Noise(point) + 0.3f * Noise(second) + 0.2f * Noise(finer(second));
}

Cell CellAt(glm::vec3 point) {
    constexpr float SCATTER = 0.7f; // Small enough for the eight nearest seeds to do.
    const glm::ivec3 first(glm::floor(point));
    float nearest = 9;
    float second = 9;
    float chance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 lattice = first + glm::ivec3(corner & 1, (corner >> 1) & 1, corner >> 2);
        const std::uint32_t hash = Hash(lattice);
        const glm::vec3 scatter = glm::vec3(ByteOf(hash, 0), ByteOf(hash, 1), ByteOf(hash, 2)) - 0.5f;
        const float distance = glm::distance(point, glm::vec3(lattice) + scatter * SCATTER);
        // This must come before `nearest` changes, as a beaten nearest becomes the second. With
        // 0.5 and 0.8 so far, a distance of 0.3 leaves 0.3 and 0.5, while 0.6 leaves 0.5 and 0.6.
        second = glm::min(second, glm::max(distance, nearest));
        if (distance < nearest) {
            nearest = distance;
            chance = ByteOf(hash, 3);
        }
    }
    // The difference is 0 where two seeds are equally near and grows towards the cell's own seed.
    return {nearest, second - nearest, chance};
}

} // namespace bake::sculpt
