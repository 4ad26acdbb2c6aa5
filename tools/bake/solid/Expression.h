#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace bake::solid {

/// What a formula may ask of its surroundings.
struct ExpressionContext {
    std::function<std::optional<float>(std::string_view name)> Lookup;
    /// A draw from [0, 1), for the range operator `low~high`.
    std::function<float()> Draw;
};

/// Works out a formula such as `height / 2 + 0.1~0.3`. Throws `std::invalid_argument` on a malformed one.
float Evaluate(std::string_view formula, const ExpressionContext& context);

/// Smooth noise in about [-1, 1], with features one unit apart.
float Noise(float x, float y, float z);

} // namespace bake::solid
