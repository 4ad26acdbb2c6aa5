/*
 * Converts between images of floats and 8-bit PNG files in memory, through libpng's simplified
 * interface, whose errors become exceptions with its message.
 */
#include "bake/image/Png.h"

#include <png.h>

#include <stdexcept>

namespace bake {

namespace {

using Pixel = glm::u8vec4;
constexpr float FULL = 255;

void Require(int succeeded, const png_image& png) {
    if (!succeeded)
        throw std::runtime_error(png.message);
}

} // namespace

std::string EncodePng(const Image& image) {
    std::vector<Pixel> pixels(image.Values.size());
    // The conversion to bytes cuts off the fraction, so adding 0.5 rounds to the nearest: 0.5
    // becomes 128, and 1 becomes 255.5 and then 255.
    std::ranges::transform(image.Values, pixels.begin(),
                           [](const Color& color) { return Pixel(glm::clamp(color, 0.0f, 1.0f) * FULL + 0.5f); });
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.Width),
                  .height = static_cast<png_uint_32>(image.Height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. Writing replaces it with the true length, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    Require(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr), png);
    bytes.resize(size);
    return bytes;
}

Image DecodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    Require(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), png);
    // Set between the two calls, as the first fills in the file's own format and the second
    // converts to this one.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    std::vector<Pixel> pixels(image.Values.size());
    Require(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr), png);
    std::ranges::transform(pixels, image.Values.begin(), [](Pixel pixel) { return Color(pixel) / FULL; });
    return image;
}

} // namespace bake
