#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

/// 32 hexadecimal digits that stand for the bytes.
std::string Hash(std::string_view bytes);

/// A seed from a name, so that each asset has a randomness of its own that never changes.
std::uint64_t SeedOf(std::string_view name);

} // namespace bake
