/*
 * Paints one layer of a material onto a texel. The constructor reads the recipe, and `Apply` then
 * takes from `Limit` how strongly the layer may act at a point and from `CoverAt` what its pattern
 * does there, and blends colour, height, gloss and glow accordingly. Layers must be applied in
 * order, because they build on the height and the piece draw that earlier ones left in the texel.
 */
#include "bake/material/Layer.h"

namespace bake::material {
namespace {

// Stands for a gloss or glow that the recipe leaves out, so that the texel keeps its own.
constexpr float UNCHANGED = -1;

// The ends may be given in falling order, which turns the ramp round: from 0.004 to 0, a value of
// 0.001 is three quarters of the way and gives 0.84. They must differ, or this divides by zero.
float Ramp(float from, float to, float value) {
    return glm::smoothstep(0.0f, 1.0f, (value - from) / (to - from));
}

} // namespace

Layer::Layer(const DataNode& recipe, int seed)
    : _seed(recipe.Get("seed", seed)), _octaves(recipe.Get("octaves", 3)), _stagger(recipe.Get("stagger", 0.5f)),
      _jitter(recipe.Get("jitter", recipe.Has("bricks") ? 0.0f : 0.8f)), _gap(recipe.Get("gap", 0.006f)),
      _bevel(recipe.Get("bevel", 0.01f)), _round(recipe.Get("round", 0.0f)), _width(recipe.Get("width", 0.004f)),
      _share(recipe.Get("share", 1.0f)), _tilt(recipe.Get("tilt", 0.0f)), _offset(recipe.Get("offset", Vec2(0))),
      _warp(recipe.Get("warp", Vec2(0))), _range(recipe.Get("range", Vec2(0))),
      _patches(recipe.Get("patches", Vec2(0))), _between(recipe.Get("between", Vec2(-100, 100))),
      _isPerPiece(recipe.Get("perPiece", false)), _isInverted(recipe.Get("invert", false)),
      _colors(recipe.Get("color", std::vector<Color>())), _amount(recipe.Get("amount", 1.0f)),
      _shade(recipe.Get("shade", 0.0f)), _height(recipe.Get("height", 0.0f)), _gloss(recipe.Get("gloss", UNCHANGED)),
      _glow(recipe.Get("glow", UNCHANGED)) {
    // Each key read above or in `ReadPattern` is also listed here, so a new one goes in both
    // places.
    recipe.AllowKeys({"offset", "bricks",  "planks",  "cells",  "cracks",  "spots",   "noise",  "veins",
                      "seed",   "octaves", "stagger", "jitter", "gap",     "bevel",   "round",  "width",
                      "share",  "tilt",    "warp",    "range",  "patches", "between", "invert", "perPiece",
                      "color",  "amount",  "shade",   "height", "gloss",   "glow"});
    ReadPattern(recipe);
}

void Layer::ReadPattern(const DataNode& recipe) {
    constexpr std::pair<std::string_view, Pattern> PATTERNS[] = {
        {"bricks", Pattern::Bricks}, {"planks", Pattern::Planks}, {"cells", Pattern::Cells},
        {"cracks", Pattern::Cracks}, {"spots", Pattern::Spots},   {"noise", Pattern::Noise},
        {"veins", Pattern::Veins}};
    for (const auto& [key, pattern] : PATTERNS) {
        if (!recipe.Has(key))
            continue;
        _pattern = pattern;
        // Whole numbers are kept, so 2.9 counts as 2, and 0.9 becomes 0 and is refused.
        _count = recipe[key].As<Vec2>();
        if (_count.x < 1 || _count.y < 1)
            recipe[key].Fail("a pattern repeats at least once each way");
    }
}

void Layer::Apply(Vec2 uv, Texel& texel) const {
    // Taken before the point is moved, so that offset and warp shift the pattern but not the
    // patches it is limited to.
    const float limit = _amount * Limit(uv, texel);
    if (limit <= 0)
        return;
    uv -= _offset;
    // Moves the pattern by the draw of the piece below, so that grain does not run on from one
    // plank into the next.
    if (_isPerPiece)
        uv += texel.PieceDraw * Vec2(7.3f, 3.1f);
    // The first number is the strength and the second how often the clouds repeat. With one seed
    // for both axes, points would shift only along the diagonal.
    if (_warp.x != 0) {
        const glm::ivec2 count(std::max(1, static_cast<int>(_warp.y)));
        uv += _warp.x * (Vec2(Clouds(uv, count, 3, _seed + 1), Clouds(uv, count, 3, _seed + 2)) - 0.5f);
    }
    const Cover cover = CoverAt(uv);
    // Two equal ends, such as the default zeros, mean that the share is used as it is.
    float share = _range.x != _range.y ? Ramp(_range.x, _range.y, cover.Share) : cover.Share;
    share = _isInverted ? 1 - share : share;
    // Plain noise lightens as much as it darkens, and runs through its colours everywhere.
    const bool isEverywhere = _pattern == Pattern::Noise && _range.x == _range.y;
    // At a limit of 1 and a share of 0.25, plain noise has a strength of -0.5, so a shade of 0.2
    // multiplies the colour by 0.9. Other patterns have a strength of 0.25 and multiply it by
    // 1.05.
    const float strength = limit * (isEverywhere ? 2 * share - 1 : share);
    const float coverage = limit * (isEverywhere ? 1 : share);

    if (!_colors.empty())
        texel.Color = Lerp(texel.Color, ColorAt(cover.Hue), coverage);
    texel.Color *= 1 + _shade * strength;
    texel.Height += strength * (_height + cover.Slope);
    if (_gloss != UNCHANGED)
        texel.Gloss = Lerp(texel.Gloss, _gloss, limit * share);
    if (_glow != UNCHANGED)
        texel.Glow = Lerp(texel.Glow, _glow, limit * share);
    // Later layers with `perPiece` read this draw. Where the share is 0, as in a gap, the earlier
    // draw stays.
    if (_pattern == Pattern::Bricks || _pattern == Pattern::Planks || _pattern == Pattern::Cells)
        texel.PieceDraw = share > 0 ? cover.Hue : texel.PieceDraw;
}

Layer::Cover Layer::CoverAt(Vec2 uv) const {
    switch (_pattern) {
    case Pattern::Fill: return {};
    case Pattern::Bricks: return CoverOf(Bricks(uv, _count, _stagger, _jitter, _round, _seed));
    case Pattern::Planks: return CoverOf(Bricks({uv.y, uv.x}, {_count.y, _count.x}, _stagger, _jitter, _round, _seed));
    case Pattern::Cells: return CoverOf(Cells(uv, _count, _jitter, _seed));
    case Pattern::Cracks: return {Ramp(_width, 0, Cells(uv, _count, _jitter, _seed).EdgeDistance)};
    case Pattern::Spots: {
        const Piece spot = Cells(uv, _count, _jitter, _seed);
        const float draw = Hash(spot.Index, _seed + 3);
        const float radius = _width * Lerp(1.0f, draw + 0.3f, _jitter);
        const bool isThere = Hash(spot.Index, _seed + 4) < _share;
        // Full within a third of the radius, and fading to nothing at its rim.
        return {isThere ? Ramp(radius, radius / 3, glm::length(spot.Offset)) : 0, draw};
    }
    case Pattern::Noise: {
        const float cloud = Clouds(uv, _count, _octaves, _seed);
        return {cloud, cloud};
    }
    case Pattern::Veins: {
        // Veins run where the clouds cross their middle value.
        const float distance = std::abs(Clouds(uv, _count, _octaves, _seed) - 0.5f);
        const float share = Ramp(_width * static_cast<float>(_count.x + _count.y), 0, distance);
        return {share, share};
    }
    }
    return {};
}

Layer::Cover Layer::CoverOf(const Piece& piece) const {
    const auto draw = [&](int which) { return Hash(piece.Index, _seed + which); };
    if (draw(4) >= _share)
        return {0};
    const float inside = Clamp01((piece.EdgeDistance - _gap / 2) / _bevel);
    const float lean = glm::dot(piece.Offset, Vec2(draw(5), draw(6)) - 0.5f) * static_cast<float>(_count.x + _count.y);
    // The bevel rises steeply at the edge and levels off towards the top: halfway in, it has
    // reached 0.75.
    return {inside * (2 - inside), draw(3), _tilt * (lean + draw(7) - 0.5f)};
}

float Layer::Limit(Vec2 uv, const Texel& texel) const {
    constexpr float SOFTNESS = 0.12f;
    // Both ends are soft steps, from 0.12 below the given height to 0.12 above it.
    float limit = Ramp(_between.x - SOFTNESS, _between.x + SOFTNESS, texel.Height) *
                  Ramp(_between.y + SOFTNESS, _between.y - SOFTNESS, texel.Height);
    if (limit > 0 && _patches.x >= 1) {
        // The second number says how much the patches cover: 0.5 sets the level at 0.5, and 0.75
        // lowers it to 0.3, so more of the clouds rise above it.
        const float level = Lerp(0.9f, 0.1f, _patches.y);
        limit *= Ramp(level - SOFTNESS, level + SOFTNESS,
                      Clouds(uv, glm::ivec2(static_cast<int>(_patches.x)), 3, _seed + 8));
    }
    return limit;
}

Vec3 Layer::ColorAt(float hue) const {
    // With three colours, a hue of 0.75 gives place 1.5, halfway between the second and the third.
    // A hue of 1 lands on the last, which is then mixed with itself. The list must not be empty,
    // which `Apply` checks.
    const float place = Clamp01(hue) * static_cast<float>(_colors.size() - 1);
    const auto first = static_cast<std::size_t>(place);
    return Lerp(_colors[first], _colors[std::min(first + 1, _colors.size() - 1)], place - static_cast<float>(first));
}

} // namespace bake::material
