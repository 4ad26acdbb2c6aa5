/*
 * Places a shape's forms in the model and measures signed distances to them, negative inside.
 * Place stores the inverse matrix, the scale and the lowest point that the distance methods rely
 * on, so it has to run again if the parts change.
 */
#include "bake/sculpt/Shape.h"

#include "bake/sculpt/Noise.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace bake::sculpt {
namespace {

float FormDistance(const Form& form, glm::vec3 point) {
    return std::visit([point](const auto& body) { return body.Distance(point); }, form);
}

} // namespace

void Shape::Place(const glm::mat4& toModel) {
    _toLocal = glm::inverse(toModel);
    // Under an uneven scale the shortest axis counts: 2, 1 and 3 give 1. A larger unit would
    // overstate distances along that axis.
    _unit = std::min({glm::length(toModel[0]), glm::length(toModel[1]), glm::length(toModel[2])});
    _bottom = 1e9f;
    _extent = {};
    for (const Part& part : Parts) {
        const Bounds box = std::visit([](const auto& body) { return body.Measure(); }, part.Body);
        _bottom = std::min(_bottom, box.Min.y);
        // The bits of the number choose the side on each axis: 5 is the largest x, least y and
        // largest z.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 side(corner & 1, (corner >> 1) & 1, corner >> 2);
            _extent.Include(toModel * glm::vec4(glm::mix(box.Min, box.Max, side), 1));
        }
    }
    _extent = Grown(_extent, Blend / 2 + Rough);
}

glm::vec3 Shape::ToLocal(glm::vec3 point) const {
    return _toLocal[0] * point.x + _toLocal[1] * point.y + _toLocal[2] * point.z + _toLocal[3];
}

float Shape::Distance(glm::vec3 point) const {
    constexpr float TATTERS_A_METRE = 20;
    constexpr float TATTER_SLOPE = 0.3f;

    const glm::vec3 local = ToLocal(point);
    float distance = 1e9f;
    for (const Part& part : Parts) {
        distance = std::min(distance, FormDistance(part.Body, local));
    }
    distance *= _unit;
    if (Rough > 0) {
        distance += Rough * (2 * Noise(point / RoughSize) - 1);
    }
    if (Hollow > 0) {
        // The wall lies inside the old surface. With Hollow 0.2, a depth of 0.1 stays at -0.1, but
        // a depth of 0.5 becomes 0.3, which is outside.
        distance = std::abs(distance + Hollow / 2) - Hollow / 2;
    }
    if (Tatter > 0 && local.y < _bottom + 2 * Tatter) {
        const float hem = _bottom + Tatter * Noise(glm::vec3(local.x, 0, local.z) * TATTERS_A_METRE);
        // The hem rises and falls steeply, so the plain height difference would overstate the
        // distance to it; the slope shrinks it.
        distance = std::max(distance, (hem - local.y) * TATTER_SLOPE * _unit);
    }
    return distance;
}

float Shape::DistanceToPart(const Part& part, glm::vec3 point) const {
    return FormDistance(part.Body, ToLocal(point)) * _unit;
}

} // namespace bake::sculpt
