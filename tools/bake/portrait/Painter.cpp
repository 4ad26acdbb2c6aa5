/*
 * Paints strokes described by data nodes, one after another, onto a single square picture. Paint
 * chooses the routine by a stroke's first key. ReadPath and Stroke supply the shapes, and Cover
 * turns them into patches of pixels. Solids and masks leave their cover in _clip, which confines
 * the glazes after them, so the order of strokes matters. One random generator serves all strokes,
 * and an extra draw changes everything random that follows.
 */
#include "bake/portrait/Painter.h"

#include <map>

namespace bake::portrait {

namespace {

constexpr Vec3 SHADE_TINT{0.6f, 0.42f, 0.47f};
constexpr Vec3 LIGHT_TINT{1.0f, 0.92f, 0.8f};
constexpr Vec2 SHADOW_OFFSET{2, 4};
constexpr float SHADOW_BLUR = 2.4f;
constexpr float SHADOW_MARGIN = 10;
constexpr float BLUR_MARGIN = 2.5f; // Deviations.
constexpr float EDGE_BLUR = 1.1f;
constexpr float EDGE_TONE = -5.5f;

// Gives 0 at both ends and 1 in the middle, with full shoulders: 0.81 at a quarter. The sine may
// round to just below zero at the end, where a fractional power would give NaN.
float Tapered(float share) {
    return std::pow(std::max(0.0f, std::sin(share * PI)), 0.6f);
}

// The start of the paint's name suggests the finish, and an explicit "finish" overrides it.
Finishes FinishOf(const DataNode& stroke) {
    const std::string& paint = stroke["paint"].Text();
    const Finishes usual = paint.starts_with("skin")                                 ? Finishes::skin
                           : paint.starts_with("metal") || paint.starts_with("trim") ? Finishes::metal
                           : paint.starts_with("gem")                                ? Finishes::gem
                                                                                     : Finishes::matte;
    return stroke.Get("finish", usual);
}

} // namespace

Painter::Painter(const Sitter& sitter, int size, unsigned seed)
    : _sitter(sitter), _picture(size, size), _scale(static_cast<float>(size) / Sitter::SIDE), _random(seed) {}

void Painter::Paint(const DataNode& stroke, bool isOnBody) {
    stroke.AllowKeys({"solid", "mask", "fill", "shade", "light",  "locks", "braid", "paint", "finish",  "round",
                      "alpha", "blur", "free", "sym",   "mirror", "width", "even",  "count", "scatter", "wave"});
    // Cover reads this to place points, so it must be set before any shape is made.
    _isOnBody = isOnBody;
    // The first entry names the kind of stroke and holds its points, so its place in the text
    // matters.
    const DataNode& points = stroke.At(0);
    const std::string& verb = points.Key();
    if (verb == "locks" || verb == "braid") {
        // Runs once, or a second time for the mirrored side.
        for (int side = 0; side <= stroke.Get("mirror", false); ++side)
            verb == "locks" ? PaintLocks(stroke, side) : PaintBraid(stroke, side);
    } else if (verb == "solid") {
        const std::vector<Path> shapes = ShapesOf(stroke, points);
        for (const Path& shape : shapes)
            PaintSolid(stroke, shape);
        // Replaced after the shapes are painted, and by all of them together, so later glazes
        // reach beads and mirrored copies alike.
        _clip = Cover(shapes, 0);
    } else if (verb == "mask") {
        _clip = Cover(ShapesOf(stroke, points), 0);
        Lay(_clip, _sitter.ColorOf(stroke["paint"]), 1);
    } else {
        PaintGlaze(stroke, points);
    }
}

// Without a width the points are a closed outline, and with one they are the spine of an open
// stroke. A count sets round beads along the path instead.
std::vector<Path> Painter::ShapesOf(const DataNode& stroke, const DataNode& points) {
    const float width = stroke.Get("width", 0.0f);
    const Path path = ReadPath(points, width == 0, stroke.Get("sym", false));
    const int count = stroke.Get("count", 0);
    const float scatter = stroke.Get("scatter", 0.0f);
    const bool isEven = stroke.Get("even", false);

    std::vector<Path> shapes;
    for (int bead = 0; bead < count; ++bead) {
        // Braces fix the order of the two draws, x before y. They are made even when scatter is 0,
        // so changing the scatter does not shift later random numbers.
        const Vec3 offset{Chance(-scatter, scatter), Chance(-scatter, scatter), 0};
        // Five beads sit at 0, 0.25, 0.5, 0.75 and 1. The lower limit lets a single bead sit at
        // the start without dividing by zero.
        const float share = static_cast<float>(bead) / static_cast<float>(std::max(count - 1, 1));
        shapes.push_back(Oval(PointAt(path, share) + offset, Vec2(width / 2)));
    }
    if (count == 0)
        shapes.push_back(
            width == 0 ? path : Stroke(path, [&](float share) { return isEven ? width : width * Tapered(share); }));
    // The size is read once, before copies are added, so that the copies are not mirrored again.
    for (std::size_t index = stroke.Get("mirror", false) ? shapes.size() : 0; index > 0; --index)
        shapes.push_back(Mirrored(shapes[index - 1]));
    return shapes;
}

// Points and margin come in the sitter's units and are scaled to pixels here. The margin leaves
// room for a blur or shadow to spread beyond the shapes.
Patch Painter::Cover(const std::vector<Path>& shapes, float margin) const {
    std::vector<Polygon> polygons;
    for (const Path& shape : shapes) {
        Polygon& polygon = polygons.emplace_back();
        for (const Vec3& point : shape)
            polygon.push_back((_isOnBody ? _sitter.PlaceOnBody(point) : _sitter.PlaceOnHead(point)) * _scale);
    }
    return {polygons, margin * _scale};
}

float Painter::Chance(float from, float to) {
    return glm::mix(from, to, static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()));
}

void Painter::Lay(const Patch& patch, Vec3 color, float opacity) {
    patch.Apply(_picture, [&](int, int, float cover, Color& pixel) {
        if (cover > 0)
            pixel = Over(Color(color, cover * opacity), pixel);
    });
}

// Multiplies the picture by a tint and leaves its alpha alone, so clear ground stays clear. At
// full cover a strength of 0.9 leaves 0.64 of the red. Looking up the cover at a place shifted
// back moves the shadow right and down.
void Painter::CastShadow(const Patch& soft, float strength) {
    const glm::ivec2 offset(SHADOW_OFFSET * _scale);
    soft.Apply(_picture, [&](int x, int y, float, Color& pixel) {
        pixel *= Color(glm::mix(Vec3(1), SHADE_TINT, soft.At(x - offset.x, y - offset.y) * strength), 1);
    });
}

// Works from the bottom up: the shadow on what is already there, then a dark rim, then the shape
// itself. The rim comes from a blurred cover and so shows a little beyond the shape.
void Painter::PaintSolid(const DataNode& stroke, const Path& shape) {
    const float round = stroke.Get("round", 3.0f);
    const Vec3 paint = _sitter.ColorOf(stroke["paint"]);
    const Finishes finish = FinishOf(stroke);
    // The shadow's margin of 10 holds its blur, 2.5 * 2.4 = 6, and its offset of 4. A round above
    // 4 needs more: 5 takes 12.5.
    const Patch patch = Cover({shape}, std::max(SHADOW_MARGIN, BLUR_MARGIN * round));
    const Patch edge = patch.Blurred(EDGE_BLUR * _scale);
    const Patch swell = patch.Blurred(round * _scale);
    const float crispness = finish == Finishes::metal ? 0.5f : 0.0f;

    CastShadow(patch.Blurred(SHADOW_BLUR * _scale), 0.9f);
    patch.Apply(_picture, [&](int x, int y, float cover, Color& pixel) {
        if (edge.At(x, y) <= 0)
            return;
        pixel = Over(Color(Toned(paint, EDGE_TONE), glm::smoothstep(0.02f, 0.3f, edge.At(x, y))), pixel);
        // A wider blur or a larger picture makes the cover fall more gently per pixel. Multiplying
        // by round and scale evens that out, so the tone does not depend on the picture's size.
        // Metal adds part of the narrow edge's slope for a harder rim.
        const Vec2 slope = (swell.FallAt(x, y) * round + edge.FallAt(x, y) * crispness) * _scale;
        pixel = Over(Color(Toned(paint, ToneOf(finish, slope, Vec2(x, y) / _scale)), cover), pixel);
    });
}

// A shade multiplies what lies under it, a light adds to it, and any other glaze covers it with
// its paint. Shade and light have a tint to fall back on, but a fill must look up its paint.
void Painter::PaintGlaze(const DataNode& stroke, const DataNode& points) {
    const bool isShade = points.Key() == "shade";
    const bool isLight = points.Key() == "light";
    const bool hasPaint = stroke.Has("paint") || !(isShade || isLight);
    const Vec3 paint = hasPaint ? _sitter.ColorOf(stroke["paint"]) : isShade ? SHADE_TINT : LIGHT_TINT;
    const float blur = stroke.Get("blur", 0.0f);
    const float alpha = stroke.Get("alpha", 1.0f);
    const bool isFree = stroke.Get("free", false);
    const Patch patch = Cover(ShapesOf(stroke, points), BLUR_MARGIN * blur).Blurred(blur * _scale);
    patch.Apply(_picture, [&](int x, int y, float cover, Color& pixel) {
        const Vec3 under(pixel);
        const Vec3 glazed = isShade   ? under * paint
                            : isLight ? glm::min(under + paint * (0.2f + 0.4f * under), 1.0f)
                                      : paint;
        // Alpha is kept, so a glaze colours but does not extend the picture. A free glaze ignores
        // the clip.
        pixel = Color(glm::mix(under, glazed, cover * alpha * (isFree ? 1 : _clip.At(x, y))), pixel.a);
    });
}

void Painter::PaintLocks(const DataNode& stroke, bool mirrored) {
    constexpr int KNOTS = 25;
    constexpr float WAVELENGTH = 11;
    std::vector<Path> guides;
    for (const DataNode& guide : stroke["locks"])
        guides.push_back(mirrored ? Mirrored(ReadPath(guide, false)) : ReadPath(guide, false));
    const int count = stroke["count"].As<int>();
    // The locks are spread by dividing by count - 1, and PointAt needs two points in each row
    // across the guides.
    if (guides.size() < 2 || count < 2)
        stroke.Fail("locks need two guides and a count of two, or more");
    const float width = stroke["width"].As<float>();
    const float wave = stroke.Get("wave", 0.0f);
    const Vec3 color = stroke.Has("paint") ? _sitter.ColorOf(stroke["paint"]) : _sitter.ColorOf("hair");

    // Sorts the locks by a random depth. A multimap keeps locks that happen to draw the same
    // depth.
    std::multimap<float, Path> byDepth;
    for (int lock = 0; lock < count; ++lock) {
        const float length = Chance(0.86f, 1);
        const float stray = Chance(-0.25f, 0.25f) * width;
        const float phase = Chance(0, 1.4f);
        Path spine;
        for (int knot = 0; knot < KNOTS; ++knot) {
            const float share = static_cast<float>(knot) / (KNOTS - 1);
            Path row;
            for (const Path& guide : guides)
                row.push_back(PointAt(guide, share * length));
            // The points at one share of every guide form a path across the hair, and each lock
            // takes its place along it. Of five locks between two guides, the third runs midway.
            const Vec3 point = PointAt(row, static_cast<float>(lock) / static_cast<float>(count - 1));
            // Stray and wave grow with the share, so locks keep their places at the root and part
            // towards the tips.
            spine.push_back(point +
                            Vec3(stray * share * share + wave * share * std::sin(point.y / WAVELENGTH + phase), 0, 0));
        }
        // The dark base of every lock goes down before the first lock is painted, so gaps between
        // locks show dark hair and not what lies beneath.
        Lay(Cover({Stroke(spine, [&](float share) { return 1.15f * width * Tapered(share); })}, 0), Toned(color, -3),
            1);
        byDepth.emplace(Chance(0, 1), std::move(spine));
    }
    for (const auto& [depth, spine] : byDepth)
        PaintLock(spine, width * Chance(0.75f, 1.1f), Toned(color, depth - 0.9f), stroke.Get("even", false));
}

void Painter::PaintBraid(const DataNode& stroke, bool mirrored) {
    const Path path = mirrored ? Mirrored(ReadPath(stroke["braid"], false)) : ReadPath(stroke["braid"], false);
    const int count = stroke["count"].As<int>();
    const float width = stroke["width"].As<float>();
    // Goes from the far end back, so each plait overlaps the one that follows it along the path.
    for (int plait = count - 1; plait >= 0; --plait) {
        const auto point = [&](float along, float across) {
            // A plait spans three steps of count + 2, so neighbours overlap by two. With 6 plaits
            // the last runs from 5/8 to 8/8, just to the end of the path.
            const float share = (static_cast<float>(plait) + along) / static_cast<float>(count + 2);
            // Odd and even plaits start on opposite sides, and each crosses the middle before its
            // end.
            return PointAt(path, share) + AcrossAt(path, share) * (across * width * (plait % 2 ? 1.0f : -1.0f));
        };
        PaintLock({point(0, 0.34f), point(1, 0.32f), point(2, 0.12f), point(3, -0.2f)}, width * 0.62f,
                  _sitter.ColorOf("hair"), false);
    }
}

/// One lock: dark at its edges, with a few strands that catch the light.
void Painter::PaintLock(const Path& spine, float width, Vec3 color, bool isEven) {
    constexpr int STRANDS = 3;
    const auto profile = [&](float share) {
        // The inner power moves the widest place forward to about 0.42 of the length. The smaller
        // outer power of an even lock holds nearly the full width until close to the ends.
        return width * std::pow(Tapered(std::pow(share, 0.8f)), isEven ? 0.3f : 1.2f);
    };
    const Patch patch = Cover({Stroke(spine, profile)}, SHADOW_MARGIN);
    const Patch swell = patch.Blurred(SHADOW_BLUR * _scale);
    CastShadow(swell, 0.4f);
    patch.Apply(_picture, [&](int x, int y, float cover, Color& pixel) {
        if (cover > 0)
            pixel = Over(
                Color(Toned(color, ToneOf(Finishes::matte, swell.FallAt(x, y) * 1.6f * _scale, Vec2(x, y) / _scale)),
                      cover),
                pixel);
    });

    for (int strand = 0; strand < STRANDS; ++strand) {
        const float across = Chance(-0.3f, 0.3f);
        const float from = Chance(0.08f, 0.3f);
        const float to = from + Chance(0.25f, 0.6f);
        Path line;
        // The line is at least 0.25 long in steps of 0.04, which gives Stroke the two points it
        // needs. Its offset is at most 0.3 of the local width, inside the lock's half width of
        // 0.5.
        for (float share = from; share < to; share += 0.04f)
            line.push_back(PointAt(spine, share) + AcrossAt(spine, share) * across * profile(share));
        const float thickness = width * Chance(0.06f, 0.16f);
        const Patch gleam = Cover({Stroke(line, [&](float share) { return thickness * Tapered(share); })}, 0);
        // The first strand is a dark parting and the other two are lighter than the lock.
        Lay(gleam, Toned(color, strand == 0 ? -2.5f : 2.2f), 0.55f);
    }
}

} // namespace bake::portrait
