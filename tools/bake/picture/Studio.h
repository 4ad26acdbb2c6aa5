#pragma once

#include "bake/model/Model.h"
#include "bake/picture/Materials.h"

namespace bake::picture {

/// How a model is seen.
struct Shot {
    glm::ivec2 Size{256};
    /// From the model's space to the camera's, which looks along +z.
    Mat4 View{1};
    /// Degrees from top to bottom. With 0 the view is parallel and shows y from -1 to 1.
    float FieldOfView = 0;
    /// Darkens what lies behind its surroundings, for a parallel view of a model with no occlusion of its own.
    bool ShadesCreases = false;
};

/// Turns a model so that it is seen from `yaw` degrees round from its face and `pitch` degrees above.
Quat TurnToSee(float yaw, float pitch);

/// The parallel view in which all of `models`, turned so, just fill a share of a square picture.
Mat4 FittedView(std::span<const Model> models, const Quat& turn, float share);

/// A lit, shadowed, smooth-edged picture of a model on a clear ground. What glows has a halo.
Image Photograph(const Model& model, const Shot& shot, Materials& materials);

} // namespace bake::picture
