/*
 * Reads numbers and colours from text, cuts and joins strings, and writes numbers by pattern. The
 * FormatNumber overloads with a pattern, and the one without, end in Format, which gets a row of
 * rounded digits from ScaledDigits and cuts it at the decimal point. Trimmed and Split return
 * views into the caller's text, which must outlive them.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

/// The digits of `magnitude` times ten to the power `decimals`, rounded in decimal so that 0.285 has a true half.
std::string ScaledDigits(double magnitude, int significant, int decimals) {
    // For 0.285 with 7 significant digits and 2 decimals: "2.850000e-01" becomes "2.850000e1",
    // which reads as 28.5, rounds to 29 and is written "029".
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significant - 1);
    const std::size_t exponentAt = scientific.find('e');
    const int exponent = ParseNumber<int>(scientific.substr(exponentAt + 1)).value_or(0);
    const double scaled =
        ParseNumber<double>(fmt::format("{}e{}", scientific.substr(0, exponentAt), exponent + decimals)).value_or(0);
    // The width keeps a digit before the point: 0.05 with two decimals gives "005", not "5".
    return fmt::format("{:0{}.0f}", std::round(scaled), decimals + 1);
}

std::string Grouped(std::string digits) {
    // Goes from the right, so an insertion leaves the places still to come unmoved: "1234567",
    // "1234,567", "1,234,567".
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(at, 1, ',');
    return digits;
}

std::string Format(double value, int significant, std::string_view pattern) {
    const std::size_t suffixAt = std::min(pattern.find_first_not_of("0#,."), pattern.size());
    const auto parts = Split(pattern.substr(0, suffixAt), '.');
    const std::string_view wholePattern = parts[0];
    const std::string_view fractionPattern = parts.size() > 1 ? parts[1] : "";

    const std::string digits = ScaledDigits(std::abs(value), significant, static_cast<int>(fractionPattern.size()));
    const std::size_t pointAt = digits.size() - fractionPattern.size();
    const std::string whole = fmt::format("{:0>{}}", digits.substr(0, pointAt), std::ranges::count(wholePattern, '0'));
    std::string fraction = digits.substr(pointAt);
    // The fraction is as long as its pattern, so the last digit left lines up with its pattern
    // character. With "0.0#", 2 gives "00", loses one zero and stops at the 0: "2.0".
    while (fraction.ends_with('0') && fractionPattern[fraction.size() - 1] == '#')
        fraction.pop_back();

    // What rounds to nothing loses its sign: -0.004 by "0.00" is "0.00".
    const bool isNegative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    const bool isGrouped = wholePattern.find(',') != std::string_view::npos;
    return fmt::format("{}{}{}{}{}", isNegative ? "-" : "", isGrouped ? Grouped(whole) : whole,
                       fraction.empty() ? "" : ".", fraction, pattern.substr(suffixAt));
}

} // namespace

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars refuses a plus sign, so it goes first. "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping early is a failure too, so "12px" is no number. std::from_chars does read "inf" and
    // "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The template's body is in this file, so other files can link just the types listed here.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    Color color(1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(2)) {
        std::uint8_t level = 0;
        // Both characters must be used up: "1g" stops after the 1 and is refused.
        if (std::from_chars(digits.data(), digits.data() + 2, level, 16).ptr != digits.data() + 2)
            return std::nullopt;
        color[channel] = static_cast<float>(level) / 255;
    }
    return color;
}

std::string HexColor(const Color& color) {
    const auto level = [](float share) { return RoundToInt(Clamp01(share) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b));
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n";
    // For text of nothing but spaces, min turns npos into the full length; below, npos + 1 wraps
    // to 0. Both give an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the front for ever, so it replaces nothing. Replacements
    // are not searched again: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string FormatNumber(double value, std::string_view pattern) {
    return Format(value, DOUBLE_DIGITS, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return Format(value, FLOAT_DIGITS, pattern);
}

std::string FormatNumber(int value, std::string_view pattern) {
    return Format(value, DOUBLE_DIGITS, pattern);
}

std::string FormatNumber(float value) {
    return Format(value, FLOAT_DIGITS, "0.##########");
}
