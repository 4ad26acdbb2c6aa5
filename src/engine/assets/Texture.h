#pragma once

#include "engine/assets/Bitmap.h"

#include <bitset>
#include <memory>
#include <span>
#include <string>

class GpuTexture;

/// A picture to draw with; v = 0 is its top. A file is decoded only when it is needed, so never without a screen.
class Texture {
public:
    static constexpr std::string_view FOLDER = "sprites/", ENDING = ".png";

    enum class Use {
        Sprite,  ///< Blended by its alpha, clamped at the edges.
        Surface, ///< Tiles; its alpha is a mask of its own.
        Canvas,  ///< A sprite without mipmaps that can be written to.
    };

    /// A clear canvas.
    Texture(int width, int height);
    Texture(Bitmap pixels, Use use);
    Texture(std::filesystem::path file, Use use);
    ~Texture();

    static std::shared_ptr<Texture> Load(const std::string& path);

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Use GetUse() const { return _use; }

    /// A sprite is seen as a grid of so many cells by so many.
    static constexpr int CELLS = 16;
    /// The cells of a sprite where nothing shows, nor spills over from a neighbour while it is drawn at no less than
    /// half its size: bit x + CELLS * y, the top row first. None until its pixels have been decoded.
    const std::bitset<CELLS * CELLS>& ClearCells() const { return _clearCells; }

    /// Replaces a rectangle of a canvas with RGBA bytes, top row first, alpha not multiplied in.
    void Write(int left, int top, int width, int height, std::span<const std::uint8_t> rgba);

    // For the renderer.
    /// From now on surfaces are decoded on other threads as they load, so that first drawing them does not stall.
    static void DecodeAhead() { _decodesAhead = true; }
    /// What the driver's copy lacks: the pixels and their mipmaps, largest first, to lay from row `Top` of the largest.
    struct Changes {
        std::vector<Bitmap> Levels;
        int Top = 0;
    };
    /// What has changed since the last call, or the whole picture for a new copy; nothing if nothing has. A canvas
    /// hands on just the rows written since.
    Changes TakeChanges(bool isNewCopy) const;
    mutable std::shared_ptr<GpuTexture> Gpu;

private:
    struct Decoding;

    static inline bool _decodesAhead = false;

    Use _use;
    glm::ivec2 _size;
    std::filesystem::path _file;
    Bitmap _pixels;
    mutable std::unique_ptr<Decoding> _decoding;
    mutable bool _hasChanged = true;
    mutable glm::ivec2 _writtenRows{0}; ///< From the top, to the bottom, since the last TakeChanges.
    mutable std::bitset<CELLS * CELLS> _clearCells;
};
