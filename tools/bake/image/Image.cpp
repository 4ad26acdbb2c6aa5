/*
 * Blends, blurs and shrinks pictures, and makes noise for them. Colours are stored unmultiplied,
 * so `Over` and `Shrunk` weigh them by alpha before adding and divide by the summed alpha
 * afterwards, which keeps clear pixels from tinting the result.
 */
#include "bake/image/Image.h"

#include <cmath>

namespace bake {

namespace {

constexpr int BLUR_PASSES = 2;

/// A box blur of every row, with a reach that need not be whole. The result is transposed, so that two calls blur
/// both ways.
Mask BlurRowsAndTranspose(const Mask& mask, float reach) {
    const int whole = static_cast<int>(reach);
    const float fraction = reach - whole;
    const float scale = 1 / (2 * reach + 1);
    const int margin = whole + 1;
    // The zeros on both sides let the window run past the ends of a row without a test.
    std::vector<float> padded(mask.Width + 2 * margin);
    Mask result(mask.Height, mask.Width);
    for (int y = 0; y < mask.Height; ++y) {
        std::copy_n(&mask.At(0, y), mask.Width, padded.begin() + margin);
        const float* row = padded.data() + margin;
        float sum = 0;
        for (int x = 0; x <= whole; ++x)
            sum += row[x];
        for (int x = 0; x < mask.Width; ++x) {
            // The outermost two cells count by the fraction: a reach of 1.5 weighs five cells as
            // 0.5, 1, 1, 1 and 0.5, times 1/4. The running sum can round to just below zero, hence
            // the maximum.
            result.At(y, x) = std::max(0.0f, (sum + fraction * (row[x - margin] + row[x + margin])) * scale);
            sum += row[x + margin] - row[x - whole];
        }
    }
    return result;
}

float LatticeValue(int x, int y) {
    // Unsigned arithmetic wraps around, so negative cells and overflow are well defined.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    return static_cast<float>(bits >> 16) / 0xffff;
}

float ValueNoise(Vec2 point) {
    const glm::ivec2 cell(glm::floor(point));
    // The smoothed share is level at the borders of a cell, so that neighbouring cells join
    // without a crease.
    const Vec2 share = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(cell));
    const auto row = [&](int y) { return glm::mix(LatticeValue(cell.x, y), LatticeValue(cell.x + 1, y), share.x); };
    return glm::mix(row(cell.y), row(cell.y + 1), share.y);
}

} // namespace

Color Over(const Color& top, const Color& bottom) {
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    return alpha > 0 ? Color((Vec3(top) * top.a + Vec3(bottom) * showing) / alpha, alpha) : Color(0);
}

void Paste(Image& target, const Image& source, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + source.Height, target.Height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + source.Width, target.Width); ++x)
            target.At(x, y) = Over(source.At(x - left, y - top), target.At(x, y));
    }
}

Mask AlphaOf(const Image& image) {
    Mask mask(image.Width, image.Height);
    std::ranges::transform(image.Values, mask.Values.begin(), [](const Color& color) { return color.a; });
    return mask;
}

Mask Blurred(Mask mask, float deviation) {
    if (deviation <= 0 || mask.Values.empty())
        return mask;
    // A box of width w has a variance of (w² - 1) / 12, and the variances of the passes add up.
    // Solved for w = 2 * reach + 1, a deviation of 2 gives w = 5 and a reach of 2.
    const float reach = (std::sqrt(12 * deviation * deviation / BLUR_PASSES + 1) - 1) / 2;
    for (int pass = 0; pass < 2 * BLUR_PASSES; ++pass)
        mask = BlurRowsAndTranspose(mask, reach);
    return mask;
}

Image Shrunk(const Image& image, int factor) {
    // Pixels beyond the last whole square are dropped: a width of 10 shrunk by 3 gives 3.
    Image result(image.Width / factor, image.Height / factor);
    result.ForEach([&](int x, int y, Color& pixel) {
        Color sum(0);
        for (int index = 0; index < factor * factor; ++index) {
            const Color& color = image.At(x * factor + index % factor, y * factor + index / factor);
            sum += Color(Vec3(color) * color.a, color.a);
        }
        if (sum.a > 0)
            pixel = Color(Vec3(sum) / sum.a, sum.a / static_cast<float>(factor * factor));
    });
    return result;
}

float Mottle(Vec2 point) {
    return (4 * ValueNoise(point) + 2 * ValueNoise(point * 2.3f) + ValueNoise(point * 5.1f)) / 7;
}

} // namespace bake
