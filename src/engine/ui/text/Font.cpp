/*
 * Opens one font file with two libraries: HarfBuzz chooses and places the glyphs of a text,
 * FreeType draws a single glyph as a coverage bitmap. The glyph index links the two, as both read
 * the same bytes. Shaping works in shares of the em, so a pixel size matters only when a glyph is
 * rasterized. A yaml file beside the font adds features, tracking and inline sprites.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/core/DataNode.h"
#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos Fixed(float pixels) {
    return RoundToInt(pixels * 64);
}

// The glyph is passed by reference because stroking replaces it: the old one is freed and its
// outer border takes its place.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

/// The one file as FreeType draws it and as HarfBuzz sets it.
struct Font::Faces {
    // Both libraries point into this buffer without copying it, so it must stay unchanged for as
    // long as they live.
    std::string Bytes;
    FT_Library Library = nullptr;
    FT_Face Drawing = nullptr;
    hb_font_t* Shaping = nullptr;
    std::vector<hb_feature_t> Features;

    // Runs before the bytes are freed. FT_Done_FreeType releases the drawing face as well, and
    // both calls put up with null, which matters when the constructor throws halfway.
    ~Faces() {
        hb_font_destroy(Shaping);
        FT_Done_FreeType(Library);
    }
};

Font::Font(const std::string& path) : _faces(std::make_unique<Faces>()) {
    // The assignment yields the stored string, so the reference is to the member and not to a
    // temporary.
    const std::string& bytes = _faces->Bytes = Assets::Read(path);
    if (FT_Init_FreeType(&_faces->Library) ||
        FT_New_Memory_Face(_faces->Library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &_faces->Drawing))
        throw ContentError(path + ": not a font");

    hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    _faces->Shaping = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);

    // Expects a path that ends in ENDING: fonts/a.ttf leads to fonts/a.yaml.
    const DataNode data = Assets::ReadData(path.substr(0, path.size() - ENDING.size()) + ".yaml");
    data.AllowKeys({"Source", "Features", "Tracking", "Sprites"});
    _tracking = data.Get("Tracking", 0.0f);
    for (const DataNode& feature : data.Optional("Features")) {
        if (!hb_feature_from_string(feature.Text().c_str(), -1, &_faces->Features.emplace_back()))
            feature.Fail("not an OpenType feature");
    }
    for (const DataNode& sprite : data.Optional("Sprites"))
        _sprites.emplace_back(sprite.Text());
}

// A later font may be allocated at the same address and would otherwise be given this one's
// glyphs.
Font::~Font() {
    GlyphAtlas::Clear(); // It knows fonts by their addresses.
}

std::vector<Font::ShapedGlyph> Font::Shape(std::string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Left unset, the language would be guessed from the locale of the process, and shaping could
    // differ between machines.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_faces->Shaping, buffer.get(), _faces->Features.data(), _faces->Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // A new HarfBuzz font is scaled to its units per em, so an advance of 1024 in an em of 2048
    // becomes 0.5.
    const float em = _faces->Drawing->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // The cluster is a byte offset into the text, which lets the layout recognise spaces and
        // line breaks by their source.
        glyphs.push_back({infos[i].codepoint, text[infos[i].cluster], positions[i].x_advance / em + _tracking,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return glyphs;
}

Font::Coverage Font::Rasterize(unsigned index, float pixelSize, float shift, float outline) const {
    FT_Face face = _faces->Drawing;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 0, 0) || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) ||
        FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (outline > 0)
        Grow(_faces->Library, glyph, outline);

    Coverage coverage;
    const FT_Vector origin{Fixed(shift), 0};
    // Success replaces the glyph with its bitmap and failure leaves the outline, so the one
    // release below fits both cases.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        coverage.Size = {drawn->bitmap.width, drawn->bitmap.rows};
        coverage.Corner = {drawn->left, drawn->top};
        for (int row = 0; row < coverage.Size.y; ++row) {
            // The pitch may be larger than the width, so rows are copied one by one. The pixels
            // end up without padding.
            const std::uint8_t* start = drawn->bitmap.buffer + std::ptrdiff_t{row} * drawn->bitmap.pitch;
            coverage.Pixels.insert(coverage.Pixels.end(), start, start + coverage.Size.x);
        }
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

const Sprite* Font::InlineSprite(int index) const {
    return index >= 0 && index < std::ssize(_sprites) ? _sprites[index].Get() : nullptr;
}
