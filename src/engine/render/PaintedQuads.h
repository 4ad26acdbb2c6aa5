#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Texture.h"
#include "engine/render/Palette.h"
#include "engine/render/SceneQuads.h"

/// Glowing or smoking quads whose colour and size change as they age: what particles, trails and bolts have in common.
class PaintedQuads : public SceneQuads {
public:
    Asset<Texture> Sprite;
    Gradient Colors;                ///< When there are none, those of the Palette above.
    Vec2 Shades{0, 1};              ///< The stretch of the colours that a life runs through.
    std::vector<float> Alpha{1, 0}; ///< Evenly spaced over a life.
    std::vector<float> Growth{1};   ///< Evenly spaced over a life; multiplies the size.
    float Cover = 0;                ///< 0 adds light, 1 hides what lies behind.

    void Describe(Fields& fields) override;
    void OnEnable() override;

protected:
    void Prepare(QuadBatch& batch) const;
    /// Ages run from 0 to 1.
    Color ColorAt(float age) const;
    float GrowthAt(float age) const { return Growth.empty() ? 1 : AlongKeys(Growth, age); }
    /// How much larger than authored the node's place in the scene makes the effect.
    float NodeScale() const;

private:
    Gradient _colors;
};
