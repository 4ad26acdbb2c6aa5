#pragma once

#include "bake/model/Model.h"

namespace bake::sculpt {

/// Tells how much of the sky a point of a mesh sees, from depth pictures taken all around it.
class Sky {
public:
    explicit Sky(const Primitive& mesh);

    /// From 0, shut in, to 1, open.
    float Openness(glm::vec3 point, glm::vec3 normal) const;

private:
    struct View {
        glm::vec3 Right, Up, Towards;
        std::vector<float> Heights;
    };

    /// A point's pixel in a view, and how many pixels it stands out towards the viewer.
    glm::vec3 Project(const View& view, glm::vec3 point) const;

    glm::vec3 _center;
    float _pixelsAMetre;
    std::vector<View> _views;
};

} // namespace bake::sculpt
