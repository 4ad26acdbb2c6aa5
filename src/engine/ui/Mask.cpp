/*
 * Gives a mask's shape as a convex polygon, four corners or a ring of points on the ellipse.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"

namespace {

constexpr int ROUND_CORNERS = 32;

} // namespace

void Mask::Describe(Fields& fields) {
    fields("IsRound", IsRound);
}

std::vector<Vec2> Mask::OutlineOf(const Area& area) const {
    if (!IsRound)
        return {area.Min, area.At({1, 0}), area.Max, area.At({0, 1})};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < ROUND_CORNERS; ++corner) {
        // Growing angles run anticlockwise as y points up, the order Painter::PushMask needs.
        const float angle = 2 * PI * corner / ROUND_CORNERS;
        outline.push_back(area.Center() + Vec2(std::cos(angle), std::sin(angle)) * area.Size() / 2.0f);
    }
    return outline;
}
