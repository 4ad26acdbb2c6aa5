#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <vector>

namespace bake {

/// A rectangle of values, row by row from the top.
template <class T>
struct Grid {
    int Width = 0;
    int Height = 0;
    std::vector<T> Values;

    Grid() = default;
    Grid(int width, int height, T value = T(0))
        : Width(width), Height(height), Values(static_cast<std::size_t>(width) * height, value) {}

    T& At(int x, int y) { return Values[static_cast<std::size_t>(y) * Width + x]; }
    const T& At(int x, int y) const { return Values[static_cast<std::size_t>(y) * Width + x]; }

    /// Zero beyond the edges.
    T Get(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height ? At(x, y) : T(0); }

    /// Calls `visit(x, y, value)` for every cell.
    template <class Visit>
    void ForEach(Visit visit) {
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x)
                visit(x, y, At(x, y));
        }
    }
};

/// Colours in sRGB, not multiplied by their alpha.
using Image = Grid<Color>;
/// How much of each pixel a shape covers.
using Mask = Grid<float>;

/// `top` laid over `bottom`.
Color Over(const Color& top, const Color& bottom);
void Paste(Image& target, const Image& source, int left, int top);

Mask AlphaOf(const Image& image);
/// Close to a Gaussian blur of that deviation in pixels. Beyond the edges is nothing.
Mask Blurred(Mask mask, float deviation);
/// Each pixel is the mean of a square of `factor` pixels a side.
Image Shrunk(const Image& image, int factor);

/// Smooth noise between 0 and 1, with about one bump a unit and finer ones upon it.
float Mottle(Vec2 point);

} // namespace bake
