#pragma once

#include "engine/core/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <filesystem>
#include <vector>

/// RGBA pixels in memory, top row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<glm::u8vec4> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, glm::u8vec4 fill = glm::u8vec4(0));

    /// Both raise a ContentError when the file is missing or damaged.
    static Bitmap ReadPng(const std::filesystem::path& file);
    static glm::ivec2 ReadPngSize(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    glm::u8vec4& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    const glm::u8vec4& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }

    /// Half as wide and half as high, but at least one pixel.
    Bitmap Halved() const;
    /// Each pixel the mean of itself and its eight neighbours.
    Bitmap Blurred() const;
    Bitmap Cropped(int left, int top, int width, int height) const;
    /// Copies another bitmap in; what falls outside is dropped.
    void Paste(const Bitmap& other, int left, int top);
    void Premultiply();
};
