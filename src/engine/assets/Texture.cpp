/*
 * Turns a picture, given as pixels or as a PNG file, into the mipmaps that the renderer uploads.
 * The constructor for a file reads the size at once and leaves the rest to a future, which
 * TakeChanges collects; other pictures get their levels from the pixels held in memory. Write
 * paints into those pixels and widens a range of rows, and TakeChanges empties that range as it
 * hands the rows on.
 */
#include "engine/assets/Texture.h"

#include "engine/assets/Assets.h"

#include <cstring>
#include <future>

namespace {

std::vector<Bitmap> WithMipmaps(Bitmap pixels, Texture::Use use) {
    // Done before any halving, so that the colour of clear pixels does not bleed into the smaller
    // levels. A canvas is left out because Write has already multiplied in the alpha of each part.
    if (use == Texture::Use::Sprite)
        pixels.Premultiply();
    std::vector<Bitmap> levels;
    levels.push_back(std::move(pixels));
    while (use != Texture::Use::Canvas && levels.back().Pixels.size() > 1)
        levels.push_back(levels.back().Halved());
    return levels;
}

/// Texels around a cell that must be clear too: what filtering reaches at the larger of the two mipmaps drawn.
constexpr int CELL_MARGIN = 4;

std::bitset<Texture::CELLS * Texture::CELLS> ClearCellsOf(const Bitmap& pixels) {
    constexpr int CELLS = Texture::CELLS;
    std::bitset<CELLS * CELLS> clear;
    for (int cell = 0; cell < CELLS * CELLS; ++cell) {
        const glm::ivec2 place(cell % CELLS, cell / CELLS);
        const glm::ivec2 size(pixels.Width, pixels.Height);
        // In a picture 64 pixels wide, the cell at x = 3 covers pixels 12 to 15 and is tested from
        // 8 up to, but not including, 20. Multiplying before dividing leaves no gaps between cells
        // when 16 does not divide the size.
        const glm::ivec2 from = glm::max(place * size / CELLS - CELL_MARGIN, 0);
        const glm::ivec2 to = glm::min((place + 1) * size / CELLS + CELL_MARGIN, size);
        bool isClear = true;
        for (int y = from.y; y < to.y && isClear; ++y)
            for (int x = from.x; x < to.x && isClear; ++x)
                isClear = pixels.At(x, y).a == 0;
        clear[static_cast<std::size_t>(cell)] = isClear;
    }
    return clear;
}

} // namespace

struct Texture::Decoding {
    std::future<std::vector<Bitmap>> Levels;
};

Texture::Texture(int width, int height) : Texture(Bitmap(width, height), Use::Canvas) {}

Texture::Texture(Bitmap pixels, Use use) : _use(use), _size(pixels.Width, pixels.Height), _pixels(std::move(pixels)) {}

Texture::Texture(std::filesystem::path file, Use use)
    : _use(use), _size(Bitmap::ReadPngSize(file)), _file(std::move(file)) {
    const auto when = _decodesAhead && use == Use::Surface ? std::launch::async : std::launch::deferred;
    // The task holds its own copies of the path and the use, so it reads no member from another
    // thread. A deferred task runs inside get(), and an error in either kind is thrown there.
    _decoding = std::make_unique<Decoding>(
        Decoding{std::async(when, [file = _file, use] { return WithMipmaps(Bitmap::ReadPng(file), use); })});
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    return std::make_shared<Texture>(Assets::PathOf(path), Use::Sprite);
}

void Texture::Write(int left, int top, int width, int height, std::span<const std::uint8_t> rgba) {
    Bitmap part(width, height);
    if (part.Pixels.empty())
        return;
    std::memcpy(&part.Pixels.front().r, rgba.data(), std::min(rgba.size(), std::span(part.Pixels).size_bytes()));
    part.Premultiply();
    _pixels.Paste(part, left, top);
    const glm::ivec2 rows = glm::clamp(glm::ivec2(top, top + height), 0, _pixels.Height);
    // An empty range is replaced, not joined, as its 0 would stretch the result to the top row.
    // Rows 10 to 20 and then 40 to 50 become 10 to 50.
    _writtenRows = _writtenRows.x < _writtenRows.y
                       ? glm::ivec2(std::min(_writtenRows.x, rows.x), std::max(_writtenRows.y, rows.y))
                       : rows;
    _hasChanged = true;
}

Texture::Changes Texture::TakeChanges(bool isNewCopy) const {
    const glm::ivec2 rows = std::exchange(_writtenRows, glm::ivec2(0));
    if (!std::exchange(_hasChanged, false) && !isNewCopy)
        return {};
    // A page of glyphs gains a few rows at a time; the whole of it would be megabytes to copy twice.
    if (_use == Use::Canvas && !isNewCopy && rows.x < rows.y) {
        Bitmap part(_pixels.Width, rows.y - rows.x);
        std::copy_n(&_pixels.At(0, rows.x), part.Pixels.size(), part.Pixels.begin());
        return {{std::move(part)}, rows.x};
    }
    Changes changes{_decoding ? std::exchange(_decoding, nullptr)->Levels.get() : WithMipmaps(_pixels, _use)};
    if (_use == Use::Sprite && !changes.Levels.empty())
        _clearCells = ClearCellsOf(changes.Levels.front());
    return changes;
}
