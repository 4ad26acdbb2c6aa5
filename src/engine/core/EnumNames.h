#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enumeration's values from 0 to 31, read from the compiler so that no table has to repeat them.

namespace detail {

inline constexpr std::size_t NAMED_ENUM_VALUES = 32;

template <auto Value>
constexpr std::string_view NameOfValue() {
    std::string_view text = __PRETTY_FUNCTION__; // "... Value = Type::Name]", or a cast number for a gap.
    text = text.substr(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text = text.substr(text.find_last_of(" :)") + 1);
    return text.empty() || text[0] <= '9' ? std::string_view() : text;
}

template <class Enum, std::size_t... Values>
constexpr auto NamesOfValues(std::index_sequence<Values...>) {
    return std::array{NameOfValue<static_cast<Enum>(Values)>()...};
}

} // namespace detail

/// The names by value; empty where a value has none.
template <class Enum>
inline constexpr auto ENUM_NAMES = detail::NamesOfValues<Enum>(std::make_index_sequence<detail::NAMED_ENUM_VALUES>());
