#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

/// A sprite, or without one a plain colour.
class Image : public Graphic {
public:
    Asset<::Sprite> Sprite;
    /// The share of it that shows, from the left.
    float Fill = 1;
    /// The size of a sliced sprite's borders.
    float BorderScale = 1;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool KeepsShape = false;
    /// Fingers do not reach what lies behind.
    bool BlocksPointers = false;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Area& area) override;
};
