/*
 * Draws a glyph the first time it is asked for at some size, shift and outline, and keeps it on
 * shared textures. Find rounds the request to a key, and a new key goes through Font::Rasterize to
 * Store, which gets its place from Reserve. Pages fill in rows, and only the last one takes new
 * glyphs. Entries point to pages, so both are cleared together.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/assets/Texture.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr int PAGE_SIZE = 1024;
// Checked only in Tidy, so a frame may go beyond it.
constexpr std::size_t MOST_PAGES = 3;
constexpr int GAP = 2;
/// Sizes, shifts and outlines are told apart to a third of a pixel.
constexpr float STEPS_PER_PIXEL = 3;

using Key = std::tuple<const Font*, unsigned, int, int, int>;

std::map<Key, GlyphAtlas::Entry> entries;
std::vector<std::unique_ptr<Texture>> pages;
/// Where the next glyph goes on the last page, and the tallest one in that row.
glm::ivec2 nextCorner;
int rowHeight = 0;

glm::ivec2 Reserve(const glm::ivec2& size) {
    if (nextCorner.x + size.x + GAP > PAGE_SIZE)
        nextCorner = {GAP, nextCorner.y + std::exchange(rowHeight, 0) + GAP};
    // Clear leaves the corner and row height as they were, and the test for no pages resets them
    // here.
    if (pages.empty() || nextCorner.y + size.y + GAP > PAGE_SIZE) {
        pages.push_back(std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE));
        nextCorner = {GAP, GAP};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(nextCorner, nextCorner + glm::ivec2(size.x + GAP, 0));
}

GlyphAtlas::Entry Store(const Font::Coverage& glyph) {
    // Blank or oversized glyphs get an entry without a page, which is kept like any other. The
    // longest side that fits is 1020.
    if (glyph.Pixels.empty() || std::max(glyph.Size.x, glyph.Size.y) + 2 * GAP > PAGE_SIZE)
        return {};
    std::vector<std::uint8_t> rgba;
    for (const std::uint8_t alpha : glyph.Pixels)
        rgba.insert(rgba.end(), {255, 255, 255, alpha});
    const glm::ivec2 corner = Reserve(glyph.Size);
    pages.back()->Write(corner.x, corner.y, glyph.Size.x, glyph.Size.y, rgba);

    const Vec2 right(glyph.Size.x, 0);
    const Vec2 down(0, glyph.Size.y);
    const float page = PAGE_SIZE;
    // Rows run down but bounds run up: corner (1, 10) and size (8, 12) give bounds from (1, -2) to
    // (9, 10).
    return {pages.back().get(),
            {Vec2(glyph.Corner) - down, Vec2(glyph.Corner) + right},
            {(Vec2(corner) + down) / page, (Vec2(corner) + right) / page}};
}

} // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, unsigned index, float pixelSize, float shift,
                                          float outline) {
    const glm::ivec3 steps = glm::round(Vec3(pixelSize, shift, outline) * STEPS_PER_PIXEL);
    const auto [entry, isNew] = entries.try_emplace({&font, index, steps.x, steps.y, steps.z});
    if (isNew) {
        // Drawn at the rounded values, so the picture does not depend on which request came first:
        // 20.2 pixels become 61 steps, or 20.33.
        const Vec3 pixels = Vec3(steps) / STEPS_PER_PIXEL;
        entry->second = Store(font.Rasterize(index, pixels.x, pixels.y, pixels.z));
    }
    return entry->second;
}

void GlyphAtlas::Tidy() {
    if (pages.size() > MOST_PAGES)
        Clear();
}

void GlyphAtlas::Clear() {
    entries.clear();
    pages.clear();
}
