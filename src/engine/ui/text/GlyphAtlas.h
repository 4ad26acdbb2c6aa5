#pragma once

#include "engine/ui/Area.h"

class Font;
class Texture;

/// Keeps every glyph that has been drawn, at the very size it was drawn, on a few large textures.
class GlyphAtlas {
public:
    struct Entry {
        /// None for a glyph with nothing to show.
        const Texture* Page = nullptr;
        /// In pixels from the pen.
        Area Bounds;
        Area Uv;
    };

    /// See Font::Rasterize. The entry holds until the next `Tidy`.
    static const Entry& Find(const Font& font, unsigned index, float pixelSize, float shift, float outline);

    /// Starts afresh when old sizes have piled up. For between two frames.
    static void Tidy();
    static void Clear();
};
