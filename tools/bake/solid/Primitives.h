#pragma once

#include "bake/solid/Surface.h"

#include <optional>

namespace bake::solid {

/// Stands on y = 0. Its faces are divided into cells of about `cell` metres.
Surface Box(glm::vec3 size, float bevel, float cell);

/// A level sheet around the origin, facing up.
Surface Sheet(glm::vec2 size, float cell);

/// A doorway, window or niche: straight sides up to `Spring`, then an arch that rises by `Rise`.
struct Opening {
    float Width = 0;
    float Spring = 0;
    /// Half the width gives a round arch, less a flattened one, more a pointed one.
    float Rise = 0;
    float Sill = 0;

    /// The arch's line from its left foot (0) to its right foot (1).
    glm::vec2 ArchPoint(float share) const;
};

/// An upright sheet on y = 0 facing -z. Its opening is lined `depth` deep, and closed behind when `hasBack`.
Surface Wall(glm::vec2 size, float cell, const std::optional<Opening>& opening, float depth, bool hasBack);

/// A ring of wedge stones around an opening's arch.
std::vector<Surface> ArchStones(const Opening& opening, glm::vec2 thicknessAndDepth, int count, float bevel);

/// One level cut through a turned or lofted shape.
struct Section {
    float Y = 0;
    glm::vec2 Radii{};
    glm::vec2 Centre{};
};

struct Rounding {
    int Sides = 12;
    float ArcDegrees = 360;
    /// Every second rib is drawn in by this share of the radius.
    float Flutes = 0;
    /// The texture's size in metres, of which a whole number should go around.
    float Tile = 1;
};

/// Joins sections around the y axis. Going upward makes the outside, going downward the inside.
Surface Loft(const std::vector<Section>& sections, const Rounding& rounding);

/// Follows a path of (x, y, z, radius). `flatten` squeezes the cut across the plane that the path bends in.
Surface Tube(const std::vector<glm::vec4>& path, int sides, bool isClosed, float flatten);

/// Gives depth along z to an outline of (x, y, share of the bevel). The bevel is (width, depth).
Surface Extrusion(std::vector<glm::vec3> outline, float depth, glm::vec2 bevel);

/// A boulder of the given size sunk a little into y = 0: a ball with random flats knocked off it.
Surface Rock(glm::vec3 size, int detail, const std::function<float()>& draw);

/// A curve through the points with `steps` stretches between each two. A point given twice stays a corner.
std::vector<glm::vec4> Spline(const std::vector<glm::vec4>& points, int steps, bool isClosed);

} // namespace bake::solid
