/*
 * Hashes bytes with XXH3, as 128 bits of text for comparing contents and as a 64-bit number for
 * seeding.
 */
#include "bake/framework/Hash.h"

#include <fmt/format.h>
#include <xxhash.h>

namespace bake {

std::string Hash(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::uint64_t SeedOf(std::string_view name) {
    return XXH3_64bits(name.data(), name.size());
}

} // namespace bake
