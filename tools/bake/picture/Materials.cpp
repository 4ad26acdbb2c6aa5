/*
 * Loads baked materials by name, keeps them for later calls, and samples their maps. A map that a
 * material does not name stays an empty image, which SampleMap answers with the caller's
 * substitute.
 */
#include "bake/picture/Materials.h"

#include "bake/image/Png.h"

namespace bake::picture {

// The lock is held while loading, so a material is loaded once and other callers wait. The
// reference outlives the lock, because a std::map does not move its entries when others are added.
const Material& Materials::operator[](const std::string& name) {
    const std::scoped_lock lock(_mutex);
    auto found = _loaded.find(name);
    if (found == _loaded.end())
        found = _loaded.emplace(name, name.empty() ? Material() : Load(name)).first;
    return found->second;
}

Material Materials::Load(const std::string& name) {
    const std::string path = "materials/" + name + ".yaml";
    const DataNode data = DataNode::Parse(_job.ReadBaked(path), path);
    const auto map = [&](std::string_view key) {
        return data.Has(key) ? DecodePng(_job.ReadBaked("materials/" + data[key].Text() + ".png")) : Image();
    };
    const auto mode = data.Get<std::string>("Mode", "Lit");
    return {.ColorMap = map("ColorMap"),
            .NormalMap = map("NormalMap"),
            .Tint = data.Get("Color", Color(1)),
            .Tiling = data.Get("Tiling", 1.0f),
            .Bump = data.Get("Bump", 1.0f),
            .Gloss = data.Get("Gloss", 0.0f),
            .Metal = data.Get("Metal", 0.0f),
            .Glow = data.Get("Glow", 0.0f),
            .IsSeeThrough = mode == "Cutout" || mode == "Blend",
            .IsUnlit = mode == "Unlit" || mode == "Additive"};
}

Color SampleMap(const Image& map, Vec2 uv, Color missing) {
    if (map.Values.empty())
        return missing;
    const Vec2 size(map.Width, map.Height);
    // Adding the size keeps the point positive, so that the cast to int rounds down. With a width
    // of 4, u = 0 gives 3.5: half of texel 3 and half of texel 0, across the seam.
    const Vec2 point = glm::fract(uv) * size + size - 0.5f;
    const glm::ivec2 corner(point);
    const Vec2 share = point - Vec2(corner);
    const auto row = [&](int y) {
        return glm::mix(map.At(corner.x % map.Width, y), map.At((corner.x + 1) % map.Width, y), share.x);
    };
    return glm::mix(row(corner.y % map.Height), row((corner.y + 1) % map.Height), share.y);
}

} // namespace bake::picture
