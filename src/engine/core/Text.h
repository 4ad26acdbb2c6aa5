#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The int, std::int64_t, float or double that all of `text` spells, whatever the locale. Spaces around it and a plus
/// sign are allowed; infinity and not-a-number are not.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// "rrggbb" or "rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view digits);

/// Six upper-case digits, as rich text wants them after "<color=#".
std::string HexColor(const Color& color);

std::string_view Trimmed(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Writes a number by a pattern such as "0", "00", "#,0", "0.00" or "0.##k": a 0 is a digit that always shows, a # one
/// that shows unless it is a needless zero, a comma groups thousands, and what follows is copied. The number is taken
/// at seven significant digits if it is a float, and halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);

/// The shortest plain form at seven significant digits: "1.5", "20", "0.3".
std::string FormatNumber(float value);
