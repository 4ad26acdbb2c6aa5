#pragma once

#include "bake/material/Patterns.h"
#include "engine/core/DataNode.h"

namespace bake::material {

/// One point of a material, as the layers so far have left it.
struct Texel {
    Vec3 Color{0.5f};
    float Height = 0;
    float Gloss = 1;
    float Glow = 0;
    /// The draw of the brick, plank or stone that the point lies on.
    float PieceDraw = 0;
};

/// A pattern, and what it does to the material where it covers it.
class Layer {
public:
    Layer(const DataNode& recipe, int seed);

    void Apply(Vec2 uv, Texel& texel) const;

private:
    enum class Pattern { Fill, Bricks, Planks, Cells, Cracks, Spots, Noise, Veins };

    /// How much of a point the pattern covers, and which of the colours it has there.
    struct Cover {
        float Share = 1;
        float Hue = 0.5f;
        float Slope = 0;
    };

    void ReadPattern(const DataNode& recipe);
    Cover CoverAt(Vec2 uv) const;
    Cover CoverOf(const Piece& piece) const;
    float Limit(Vec2 uv, const Texel& texel) const;
    Vec3 ColorAt(float hue) const;

    int _seed;
    Pattern _pattern = Pattern::Fill;
    glm::ivec2 _count{1};
    int _octaves;
    float _stagger, _jitter, _gap, _bevel, _round, _width, _share, _tilt;
    Vec2 _offset, _warp, _range, _patches, _between;
    bool _isPerPiece, _isInverted;

    std::vector<Color> _colors;
    float _amount, _shade, _height, _gloss, _glow;
};

} // namespace bake::material
