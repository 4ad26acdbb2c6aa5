/*
 * Reads paints by name on first use and hands out their indices. `IndexOf` looks a name up among
 * those already read; otherwise `Resolve` follows its `like` chain, and `ReadPaint` turns the
 * merged node into a `Paint`. Names and paints grow together, so an index fits both lists and
 * stays valid.
 */
#include "bake/sculpt/Palette.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>

namespace bake::sculpt {
namespace {

constexpr int DEEPEST_LIKENESS = 8;
// Applied before the colour is made linear: 0.5 gives a second colour of 0.31 in sRGB.
constexpr float SECOND_DARKNESS = 0.62f; // Of the first colour, when no second one is given.

Paint ReadPaint(const DataNode& node) {
    node.AllowKeys(
        {"like", "color", "second", "grain", "size", "bump", "gloss", "metal", "glow", "secondGlow", "wear"});
    const Vec3 color = node["color"].As<Vec3>();
    const float glow = node.Get("glow", 0.0f);
    return {.Color = glm::convertSRGBToLinear(color),
            .Second = glm::convertSRGBToLinear(node.Get("second", color * SECOND_DARKNESS)),
            .Grain = node.Get("grain", Paint::Grains::Mottle),
            .Size = node.Get("size", Paint().Size),
            .Bump = node.Get("bump", 0.0f),
            .Gloss = node.Get("gloss", 0.0f),
            .Metal = node.Get("metal", 0.0f),
            .Glow = glow,
            .SecondGlow = node.Get("secondGlow", glow),
            .Wear = node.Get("wear", 0.3f)};
}

} // namespace

int Palette::IndexOf(const DataNode& name) {
    const auto index = std::ranges::find(_names, name.Text()) - _names.begin();
    if (index == std::ssize(_names)) {
        _paints.push_back(ReadPaint(Resolve(name, 0)));
        _names.push_back(name.Text());
    }
    return static_cast<int>(index);
}

DataNode Palette::Resolve(const DataNode& name, int depth) const {
    const DataNode* own = _section.Find(name.Text());
    if (!own)
        name.Fail("the palette has no \"" + name.Text() + "\"");
    // The limit also ends circles of likeness; a chain may hold eight paints at most.
    if (depth == DEEPEST_LIKENESS)
        name.Fail("\"" + name.Text() + "\" is like itself");
    if (!own->Has("like"))
        return *own;
    DataNode paint = Resolve((*own)["like"], depth + 1);
    // An inherited second colour would not suit a new first one. Dropping it lets `ReadPaint`
    // derive one, unless the paint's own `second` comes in with the merge below.
    if (own->Has("color"))
        paint.Remove("second");
    paint.Merge(*own);
    return paint;
}

} // namespace bake::sculpt
