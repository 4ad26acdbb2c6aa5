/*
 * Works out a formula while reading it, without building a tree first. `Evaluate` hands the text
 * to a `Parser`, whose methods call one another from the loosest operator to the tightest and eat
 * the text from the front. Names and random draws come from the caller's context, and functions
 * from a fixed table. Malformed text surfaces as `std::invalid_argument` from whichever level
 * meets it. `Noise` serves both formulas and other code.
 */
#include "bake/solid/Expression.h"

#include <glm/glm.hpp>
#include <glm/gtc/noise.hpp>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace bake::solid {
namespace {

using Arguments = std::array<float, 3>;

// Arguments that the formula leaves out arrive as 0, so `max(x)` is x or 0, whichever is larger;
// surplus ones are ignored.
float Call(std::string_view name, const Arguments& a) {
    // Angles are in degrees. `ramp(from; to; x)` rises smoothly from 0 to 1: `ramp(2; 4; 2.5)` is
    // a quarter of the way and gives about 0.16. It falls instead when `from` is the larger.
    static const std::map<std::string_view, float (*)(const Arguments&)> FUNCTIONS = {
        {"sin", [](const Arguments& a) { return std::sin(glm::radians(a[0])); }},
        {"cos", [](const Arguments& a) { return std::cos(glm::radians(a[0])); }},
        {"abs", [](const Arguments& a) { return std::abs(a[0]); }},
        {"sqrt", [](const Arguments& a) { return std::sqrt(std::max(a[0], 0.0f)); }},
        {"floor", [](const Arguments& a) { return std::floor(a[0]); }},
        {"min", [](const Arguments& a) { return std::min(a[0], a[1]); }},
        {"max", [](const Arguments& a) { return std::max(a[0], a[1]); }},
        {"mix", [](const Arguments& a) { return glm::mix(a[0], a[1], a[2]); }},
        {"ramp", [](const Arguments& a) { return glm::smoothstep(0.0f, 1.0f, (a[2] - a[0]) / (a[1] - a[0])); }},
        {"noise", [](const Arguments& a) { return Noise(a[0], a[1], a[2]); }},
    };
    const auto found = FUNCTIONS.find(name);
    if (found == FUNCTIONS.end())
        throw std::invalid_argument("unknown function '" + std::string(name) + "'");
    return found->second(a);
}

/// Recursive descent, loosest binding first: comparison, sum, product, range, sign, power.
class Parser {
public:
    Parser(std::string_view text, const ExpressionContext& context) : _rest(text), _context(context) {}

    float Whole() {
        const float value = Comparison();
        // Catches what no level could use, such as the second number in `2 3` or the second sign
        // in `1 < 2 < 3`.
        if (Peek() != '\0')
            throw std::invalid_argument("unexpected '" + std::string(_rest) + "'");
        return value;
    }

private:
    // Skips spaces for good, so after a call `_rest` begins with a symbol or is empty. The number
    // and name readers depend on this.
    char Peek() {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
        return _rest.empty() ? '\0' : _rest.front();
    }

    bool Take(char symbol) {
        if (Peek() != symbol)
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    // The result is the number 1 or 0, so a comparison in brackets can switch a term on or off by
    // multiplication.
    float Comparison() {
        const float left = Sum();
        if (Take('<'))
            return left < Sum() ? 1.0f : 0.0f;
        if (Take('>'))
            return left > Sum() ? 1.0f : 0.0f;
        if (Take('='))
            return left == Sum() ? 1.0f : 0.0f;
        return left;
    }

    float Sum() {
        // Looping rather than recursing groups from the left: `5 - 2 - 1` is 2.
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Range();;) {
            if (Take('*'))
                value *= Range();
            else if (Take('/'))
                value /= Range();
            else if (Take('%'))
                value = glm::mod(value, Range());
            else
                return value;
        }
    }

    // Binds tighter than a product, so `2 * 1~3` doubles a draw between 1 and 3. A draw is taken
    // just when a `~` is met, so a formula without one leaves the random sequence alone.
    float Range() {
        const float low = Signed();
        if (!Take('~'))
            return low;
        const float high = Signed();
        return glm::mix(low, high, _context.Draw());
    }

    // The sign is applied after the power, so `-2^2` is -4. The exponent is read by this method
    // again, which allows `2^-1` and makes `2^3^2` equal to 2^9.
    float Signed() {
        if (Take('-'))
            return -Signed();
        const float base = Atom();
        return Take('^') ? std::pow(base, Signed()) : base;
    }

    float Atom() {
        if (Take('('))
            return ArgumentsUpToBracket()[0];
        return std::isalpha(static_cast<unsigned char>(Peek())) ? Named() : Literal();
    }

    float Literal() {
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc())
            throw std::invalid_argument("a number is missing");
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return value;
    }

    float Named() {
        size_t length = 0;
        while (length < _rest.size() && std::isalnum(static_cast<unsigned char>(_rest[length])))
            ++length;
        const std::string_view name = _rest.substr(0, length);
        _rest.remove_prefix(length);
        // The bracket alone tells a function from a parameter, so a parameter may be called `min`
        // without a clash.
        if (Take('('))
            return Call(name, ArgumentsUpToBracket());
        if (const std::optional<float> value = _context.Lookup(name))
            return *value;
        throw std::invalid_argument("'" + std::string(name) + "' is not a known number");
    }

    Arguments ArgumentsUpToBracket() {
        Arguments arguments{};
        size_t count = 0;
        do
            arguments[count++] = Comparison();
        while (count < arguments.size() && (Take(';') || Take(',')));
        if (!Take(')'))
            throw std::invalid_argument("a closing bracket is missing");
        return arguments;
    }

    // Both the text and the context are borrowed and must outlive the parser.
    std::string_view _rest;
    const ExpressionContext& _context;
};

} // namespace

float Evaluate(std::string_view formula, const ExpressionContext& context) {
    const float value = Parser(formula, context).Whole();
    // Only the final value is tested: `1 / 0` throws, but an infinity that a later step turns
    // finite passes.
    if (!std::isfinite(value))
        throw std::invalid_argument("the result is not a number");
    return value;
}

float Noise(float x, float y, float z) {
    // Gradient noise is zero on whole coordinates, which is just where walls and floors lie.
    constexpr glm::vec3 OFF_LATTICE(17.37f, 5.61f, 11.43f);
    return 1.4f * glm::perlin(glm::vec3(x, y, z) + OFF_LATTICE);
}

} // namespace bake::solid
