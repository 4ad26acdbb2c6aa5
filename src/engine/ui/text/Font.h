#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Sprite;

/// A typeface with the OpenType features that it is set in: fonts/<name>.ttf and fonts/<name>.yaml.
class Font {
public:
    /// Lengths are shares of the font size.
    struct ShapedGlyph {
        unsigned Index = 0;
        /// The first byte of the text that it stands for.
        char Source = 0;
        float Advance = 0;
        Vec2 Offset{0};
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Coverage {
        glm::ivec2 Size{0};
        /// The top left corner, from the pen and y up.
        glm::ivec2 Corner{0};
        std::vector<std::uint8_t> Pixels;
    };

    static constexpr std::string_view FOLDER = "fonts/", ENDING = ".ttf";

    explicit Font(const std::string& path);
    ~Font();

    static std::shared_ptr<Font> Load(const std::string& path) { return std::make_shared<Font>(path); }

    /// The kerned glyphs of a UTF-8 text.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;

    /// Draws a glyph `pixelSize` to the em, `shift` of a pixel to the right, grown by `outline` pixels.
    Coverage Rasterize(unsigned index, float pixelSize, float shift, float outline) const;

    /// What `<sprite=index>` shows, if anything.
    const Sprite* InlineSprite(int index) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    float _tracking = 0;
    std::vector<Asset<Sprite>> _sprites;
};
