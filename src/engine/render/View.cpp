/*
 * Takes the six planes that bound a view from its matrix and tests boxes against them.
 */
#include "engine/render/View.h"

#include <algorithm>

View::View(const Mat4& viewProjection, const Vec3& eye, const Vec3& forward)
    : ViewProjection(viewProjection), Eye(eye), Forward(forward) {
    // A point is in view where x, y and z lie between -w and w, so each plane is the w row plus or
    // minus another, positive inside.
    const Mat4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::Sees(const Extent& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() * 0.5f;
    // The second dot product reaches to the corner furthest inside, so a box fails only when it
    // lies wholly behind one plane.
    return !box.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}
