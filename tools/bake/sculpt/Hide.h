#pragma once

#include "bake/image/Image.h"
#include "bake/sculpt/Painter.h"
#include "bake/sculpt/Shell.h"

namespace bake::sculpt {

/// The two pictures that give a shell back the detail of its sculpt.
struct Hide {
    static constexpr float FULL_GLOW = 2; // What an alpha of 1 in `Normals` stands for.

    Image Colors;  // sRGB; alpha is gloss.
    Image Normals; // In tangent space, green towards the top; alpha is glow.
};

/// Paints the pictures of a shell whose charts have been packed.
Hide PaintHide(const Shell& shell, Painter& painter, glm::ivec2 size);

} // namespace bake::sculpt
