#pragma once

#include "engine/core/Math.h"

#include <vector>

/// The way to a point, as the corners to walk to one after the other. All are at height 0.
struct Path {
    std::vector<Vec3> Corners;
    /// False when the point is cut off; the path then ends as near to it as a walker gets.
    bool IsComplete = false;

    float LengthFrom(const Vec3& start) const {
        float length = 0;
        Vec3 from = Flat(start);
        for (const Vec3& corner : Corners) {
            length += glm::distance(from, corner);
            from = corner;
        }
        return length;
    }
};
