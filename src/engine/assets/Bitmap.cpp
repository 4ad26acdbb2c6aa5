/*
 * Holds a picture as rows of four-byte pixels, reads and writes it as PNG through SDL, and makes
 * changed copies of it. Halved, Blurred and Cropped return new pictures, while Paste and
 * Premultiply change the one they are called on.
 */
#include "engine/assets/Bitmap.h"

#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int BYTES_PER_PIXEL = 4;
constexpr int OPAQUE = 255;

/// How every PNG file begins.
struct PngHeader {
    static constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";

    std::array<char, SIGNATURE.size()> Signature;
    // PNG stores these with the highest byte first, so they must be swapped before use on most
    // machines.
    Uint32 ChunkLength, ChunkType, Width, Height;
};

} // namespace

Bitmap::Bitmap(int width, int height, glm::u8vec4 fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height), fill) {}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over to be closed. It reads straight from `bytes`, which must live
    // until decoding is done.
    const Surface decoded(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
    // Whatever format the file had becomes red, green, blue, alpha in byte order. A failed
    // decoding passes on as null, so one check covers both steps.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw ContentError(file.string() + ": damaged picture");
    Bitmap bitmap(rgba->w, rgba->h);
    std::memcpy(&bitmap.Pixels.front().r, rgba->pixels, bitmap.Pixels.size() * BYTES_PER_PIXEL);
    return bitmap;
}

// Reads the first 24 bytes only, 8 of signature and four numbers of 4, so the size is known
// without decoding the picture.
glm::ivec2 Bitmap::ReadPngSize(const std::filesystem::path& file) {
    PngHeader header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) ||
        !std::ranges::equal(header.Signature, PngHeader::SIGNATURE))
        throw ContentError(file.string() + ": missing or damaged picture");
    return {SDL_SwapBE32(header.Width), SDL_SwapBE32(header.Height)};
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and does not free them. The cast is there because SDL takes a
    // pointer to mutable data; saving only reads it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(Pixels.data()), Width, Height, 0,
                                                             Width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // A folder that cannot be made is not reported here, as saving then fails below.
    if (std::error_code ignored; file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

// Each new pixel is the mean of a block of two by two. An odd last column or row is dropped, so a
// width of 5 becomes 2; a side of 1 stays 1.
Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(Width / 2, 1), std::max(Height / 2, 1));
    // In a picture one pixel wide there is no right neighbour, so the same column is read twice.
    const int right = Width > 1 ? BYTES_PER_PIXEL : 0;
    for (int y = 0; y < half.Height; ++y) {
        const std::uint8_t* upper = &At(0, y * 2).r;
        const std::uint8_t* lower = &At(0, std::min(y * 2 + 1, Height - 1)).r;
        std::uint8_t* mean = &half.At(0, y).r;
        for (int i = 0; i < half.Width * BYTES_PER_PIXEL; ++i) {
            // Finds the same channel in the left pixel of the block: byte 5 is channel 1 of pixel
            // 1, and 10 - 1 = 9 is channel 1 of pixel 2.
            const int left = i * 2 - i % BYTES_PER_PIXEL;
            // Adding 2 before dividing by 4 rounds to the nearest value instead of down.
            mean[i] = static_cast<std::uint8_t>(
                (upper[left] + upper[left + right] + lower[left] + lower[left + right] + 2) / 4);
        }
    }
    return half;
}

Bitmap Bitmap::Blurred() const {
    constexpr int NEIGHBOURHOOD = 9;
    Bitmap blurred(Width, Height);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            glm::ivec4 sum(0);
            // Counts through the block of three by three: 5 is one to the right in the same row.
            // Past the border the nearest edge pixel counts again.
            for (int near = 0; near < NEIGHBOURHOOD; ++near)
                sum += At(std::clamp(x + near % 3 - 1, 0, Width - 1), std::clamp(y + near / 3 - 1, 0, Height - 1));
            blurred.At(x, y) = sum / NEIGHBOURHOOD;
        }
    }
    return blurred;
}

// Pasting at a negative offset moves the wanted corner to 0, 0. Parts that reach beyond the source
// keep the fill of the new picture.
Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
    Bitmap part(width, height);
    part.Paste(*this, -left, -top);
    return part;
}

// Copies only where both pictures overlap: with a top of -2 it starts at row 0 here and row 2
// there. Pixels are replaced with their alpha, not blended.
void Bitmap::Paste(const Bitmap& other, int left, int top) {
    for (int y = std::max(top, 0); y < std::min(top + other.Height, Height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + other.Width, Width); ++x)
            At(x, y) = other.At(x - left, y - top);
}

// Must run once only, as a second pass would darken the colours again. The product needs ints: 200
// * 128 does not fit a byte, and divided by 255 it gives 100. Opaque pixels would not change and
// are skipped.
void Bitmap::Premultiply() {
    for (glm::u8vec4& pixel : Pixels)
        if (pixel.a != OPAQUE)
            pixel = glm::u8vec4(glm::ivec3(pixel) * static_cast<int>(pixel.a) / OPAQUE, pixel.a);
}
