/*
 * Finds the true surface near a point of the shell and works out its colour, normal and shading
 * there. `Look` walks along the shell's normal to the surface, measures slope and curvature, and
 * mixes the paints. It then darkens the colour by how open the place is, while glow holds that
 * shading back.
 */
#include "bake/sculpt/Painter.h"

#include "bake/sculpt/Noise.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace bake::sculpt {
namespace {

constexpr float APPROACH =
    0.006f; // The search starts this far outside the shell, to meet thin things from their near side.
constexpr float DEEPEST = 0.03f;
constexpr float CLOSE_ENOUGH = 0.0007f;
constexpr int SEARCH_STEPS = 4;
constexpr float CAVITY_REACH = 0.018f;
constexpr float EDGE_RADIUS = 0.012f; // Curves this tight count wholly as edges.
constexpr float DEEPEST_SHADE = 0.08f;
constexpr float TOP_LIGHT = 0.18f;
constexpr float GRIME = 0.35f; // Broad stains, so that no stuff is of one even colour.
constexpr float GRIME_SIZE = 0.16f;

// Each step moves by the distance just measured: from 0.006 out, a distance of 0.016 leads to
// -0.010. The clamp keeps the result within `DEEPEST` of the shell even if no surface is met.
glm::vec3 FindSurface(const Field& field, glm::vec3 point, glm::vec3 normal) {
    float height = APPROACH;
    for (int step = 0; step < SEARCH_STEPS; ++step) {
        const float distance = field.Distance(point + normal * height);
        height = glm::clamp(height - distance, -DEEPEST, DEEPEST);
        if (std::abs(distance) < CLOSE_ENOUGH) {
            break;
        }
    }
    return point + normal * height;
}

struct Slope {
    glm::vec3 Normal;
    float Curvature; // Positive on ridges.
};

// Four probes at the corners of a tetrahedron give both results. Their ways cancel out, so what is
// left of the sum is the gradient. Their excess over the middle gives the curvature, about 1 /
// radius on a ball.
Slope SlopeAt(const Field& field, glm::vec3 point, float step) {
    glm::vec3 gradient(0);
    float sum = -4 * field.Distance(point);
    for (const glm::vec3& way :
         {glm::vec3(1, 1, 1), glm::vec3(1, -1, -1), glm::vec3(-1, 1, -1), glm::vec3(-1, -1, 1)}) {
        const float distance = field.Distance(point + way * step);
        gradient += way * distance;
        sum += distance;
    }
    return {gradient / (glm::length(gradient) + 1e-12f), sum / (4 * step * step)};
}

} // namespace

// `paints` is kept by reference and must outlive the painter. It must also be complete by now,
// since `_shares` gets one place for each paint here.
Painter::Painter(const Primitive& shell, const std::vector<Paint>& paints)
    : _paints(paints), _sky(shell), _shares(paints.size()) {}

Coat Painter::CoatAt(const Field& field, glm::vec3 point, glm::vec3 normal) {
    field.MixPaints(point, _shares);
    Coat coat;
    for (std::size_t paint = 0; paint < _paints.size(); ++paint) {
        if (_shares[paint] > 0.01f) {
            coat.Add(_paints[paint].At(point, normal), _shares[paint]);
        }
    }
    return coat;
}

Painter::Spot Painter::Look(const Field& field, glm::vec3 point, glm::vec3 normal, float grain) {
    const glm::vec3 surface = FindSurface(field, point, normal);
    const Slope slope = SlopeAt(field, surface, grain * 0.45f);
    // A slope that faces away from the shell, or is zero, gives way to the shell's own normal.
    Spot spot{CoatAt(field, surface, slope.Normal), glm::dot(slope.Normal, normal) > 0 ? slope.Normal : normal};

    // Above open, flat ground the distance equals the reach and the room is 1; in a crevice,
    // nearby walls make it smaller.
    const float room = glm::clamp(field.Distance(surface + spot.Normal * CAVITY_REACH) / CAVITY_REACH, 0.0f, 1.0f);
    // A ball of radius 0.012 gives 1, one of 0.024 gives 0.5, and hollows are negative.
    const float edge = glm::clamp(slope.Curvature * EDGE_RADIUS, -1.0f, 1.0f);
    const float open = _sky.Openness(point, normal) * glm::mix(0.3f, 1.0f, room) * (1 + 0.45f * std::min(edge, 0.0f));
    const float light = glm::mix(DEEPEST_SHADE, 1.15f, open * std::sqrt(open)) *
                        (1 + TOP_LIGHT * spot.Normal.y + spot.Look.Wear * std::max(edge, 0.0f));
    const float clean = 1 - GRIME * Noise(point / GRIME_SIZE);
    // A glow of 1 or more shows the paint's colour unshaded.
    spot.Look.Color *= glm::mix(light * clean, 1.0f, std::min(spot.Look.Glow, 1.0f));
    spot.Look.Gloss *= open;
    return spot;
}

} // namespace bake::sculpt
