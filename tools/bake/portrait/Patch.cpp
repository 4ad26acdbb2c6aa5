/*
 * Rasterizes polygons into fractional cover, held only for their bounding rectangle and placed by
 * its whole-pixel corner. The constructor sizes the mask before filling it polygon by polygon;
 * blurring yields a second patch at the same corner.
 */
#include "bake/portrait/Patch.h"

namespace bake::portrait {

namespace {

constexpr int LINES_A_PIXEL = 4;

} // namespace

Patch::Patch(const std::vector<Polygon>& polygons, float margin) {
    Vec2 low = polygons.front().front();
    Vec2 high = low;
    for (const Polygon& polygon : polygons) {
        for (const Vec2& point : polygon) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    // The extra pixel keeps the fill, which includes the pixel at a span's right end, inside the
    // mask even with no margin.
    _corner = glm::floor(low - margin - 1.0f);
    const glm::ivec2 size = glm::ivec2(glm::ceil(high + margin + 1.0f)) - _corner;
    _cover = Mask(size.x, size.y);
    for (const Polygon& polygon : polygons)
        Fill(polygon);
}

Patch Patch::Blurred(float deviation) const {
    Patch blurred;
    blurred._corner = _corner;
    blurred._cover = bake::Blurred(_cover, deviation);
    return blurred;
}

void Patch::Fill(const Polygon& polygon) {
    std::vector<std::pair<int, float>> crossings; // Scan line and x.
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = (polygon[index] - Vec2(_corner)) * Vec2(1, LINES_A_PIXEL);
        const Vec2 to = (polygon[(index + 1) % polygon.size()] - Vec2(_corner)) * Vec2(1, LINES_A_PIXEL);
        for (int line = CeilToInt(std::min(from.y, to.y)); line < CeilToInt(std::max(from.y, to.y)); ++line)
            crossings.emplace_back(line, glm::mix(from.x, to.x, (static_cast<float>(line) - from.y) / (to.y - from.y)));
    }
    std::ranges::sort(crossings);
    for (std::size_t index = 0; index + 1 < crossings.size(); index += 2) {
        const auto [line, left] = crossings[index];
        const float right = crossings[index + 1].second;
        for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
            float& cover = _cover.At(x, line / LINES_A_PIXEL);
            // A fully spanned pixel gains a quarter from each of its four lines; the cap matters
            // where polygons overlap.
            cover = std::min(1.0f, cover + (std::min(right, x + 1.0f) - std::max(left, x + 0.0f)) / LINES_A_PIXEL);
        }
    }
}

} // namespace bake::portrait
