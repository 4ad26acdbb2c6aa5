/*
 * Renders an SVG document with librsvg and Cairo. Cairo draws into a grid of 32-bit words, which
 * `Unpack` then turns into colours that are not multiplied by alpha.
 */
#include "bake/image/Svg.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace bake {

namespace {

void ThrowOn(GError* error) {
    // Owned before the test, so that the error is freed even when its message is thrown.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    if (error)
        throw std::runtime_error(error->message);
}

/// Cairo keeps alpha, red, green and blue in one word, the colours multiplied by alpha.
Color Unpack(std::uint32_t word) {
    const auto alpha = static_cast<float>(word >> 24);
    const Vec3 color(word >> 16 & 0xff, word >> 8 & 0xff, word & 0xff);
    // An alpha of 128 with a red of 64 gives a red of 0.5 and an alpha of 0.502. Clear pixels have
    // no colour to recover.
    return alpha > 0 ? Color(color / alpha, alpha / 0xff) : Color(0);
}

} // namespace

Image RenderSvg(std::string_view document, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    ThrowOn(error);

    // The surface draws into this memory without owning it, so the grid is declared first and
    // outlives it. Its zeros are a transparent background.
    Grid<std::uint32_t> words(width, height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.Values.data()), CAIRO_FORMAT_ARGB32,
                                            width, height, width * static_cast<int>(sizeof(std::uint32_t))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(svg.get(), pen.get(), &viewport, &error);
    ThrowOn(error);
    // Completes any pending drawing before the words are read directly.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    std::ranges::transform(words.Values, image.Values.begin(), Unpack);
    return image;
}

} // namespace bake
