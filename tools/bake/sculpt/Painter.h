#pragma once

#include "bake/sculpt/Field.h"
#include "bake/sculpt/Paint.h"
#include "bake/sculpt/Sky.h"

namespace bake::sculpt {

/// Looks from a point of the shell to the true surface under it, and tells how that is shaped, painted and shaded.
class Painter {
public:
    struct Spot {
        Coat Look;
        glm::vec3 Normal{0};
    };

    Painter(const Primitive& shell, const std::vector<Paint>& paints);

    /// `grain` is the size in metres of the smallest thing worth showing.
    Spot Look(const Field& field, glm::vec3 point, glm::vec3 normal, float grain);

private:
    /// The bare paint at a point of the true surface.
    Coat CoatAt(const Field& field, glm::vec3 point, glm::vec3 normal);

    const std::vector<Paint>& _paints;
    Sky _sky;
    std::vector<float> _shares;
};

} // namespace bake::sculpt
