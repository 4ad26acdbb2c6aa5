/*
 * Loads a picture with its optional slicing, and draws it whole or in pieces. Draw cuts each axis
 * on its own with Sliced, then pairs every column with every row. The corners so keep their
 * proportions, while the middle is stretched or repeated.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Texture.h"
#include "engine/ui/Painter.h"

namespace {

/// Along one axis: a stretch of the drawn area, and the stretch of the picture's pixels that fills it.
struct Slice {
    float From;
    float To;
    float SourceFrom;
    float SourceTo;
};

std::vector<Slice> Sliced(const Slice& whole, float near, float far, float scale, bool isTiled) {
    const Slice middle{whole.From + near * scale, whole.To - far * scale, near, whole.SourceTo - far};
    std::vector<Slice> slices{{whole.From, middle.From, 0, near},
                              {middle.To, whole.To, middle.SourceTo, whole.SourceTo}};

    // Whole tiles only, a little stretched, so that the last one meets the border without a seam.
    const float length = middle.To - middle.From;
    // A length of 100 over a middle of 30 pixels gives 3 tiles, each 33.3 long.
    const int tiles = isTiled ? std::max(1, RoundToInt(length / (middle.SourceTo - middle.SourceFrom))) : 1;
    // The last edge is middle.To itself, free of rounding error, so it meets the border's slice
    // exactly.
    const auto edge = [&](int tile) { return tile == tiles ? middle.To : middle.From + length * tile / tiles; };
    for (int tile = 0; tile < tiles; ++tile)
        slices.push_back({edge(tile), edge(tile + 1), middle.SourceFrom, middle.SourceTo});
    return slices;
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_texture = std::make_shared<Texture>(Assets::PathOf(path), Texture::Use::Sprite);
    // The slicing file lies beside the picture under the same name; the cut needs a path that ends
    // in ENDING.
    if (const std::string slicing = path.substr(0, path.size() - ENDING.size()) + ".yaml"; Assets::Exists(slicing)) {
        const DataNode data = Assets::ReadData(slicing);
        sprite->_border = data["Border"].As<Vec4>();
        sprite->_isTiled = data.Get("IsTiled", false);
    }
    return sprite;
}

Vec2 Sprite::Size() const {
    return {_texture->Width(), _texture->Height()};
}

void Sprite::Draw(Painter& painter, const Area& area, const Color& tint, float borderScale) const {
    if (!IsSliced())
        return painter.Draw(_texture.get(), area, Painter::WHOLE_TEXTURE, tint);

    // Where the borders do not fit they shrink together: 20 + 20 in an area 30 wide gives a scale
    // of 0.75. The 1 avoids a division by 0 where an axis has no border.
    const Vec2 room = area.Size() / glm::max(Vec2(_border.x + _border.z, _border.y + _border.w), 1.0f);
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 size = Size();
    // The slices count pixels from the bottom, but v runs downwards.
    const auto uv = [&](float x, float y) { return Vec2(x / size.x, 1 - y / size.y); };
    const auto rows = Sliced({area.Min.y, area.Max.y, 0, size.y}, _border.y, _border.w, scale, _isTiled);
    for (const Slice& column : Sliced({area.Min.x, area.Max.x, 0, size.x}, _border.x, _border.z, scale, _isTiled)) {
        for (const Slice& row : rows) {
            painter.Draw(_texture.get(), {{column.From, row.From}, {column.To, row.To}},
                         {uv(column.SourceFrom, row.SourceFrom), uv(column.SourceTo, row.SourceTo)}, tint);
        }
    }
}
