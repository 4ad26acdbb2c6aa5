/*
 * Paints each listed emblem at a multiple of its size and shrinks it before writing it as a
 * sprite. A drawing arrives as a mask, which first lights the optional ground, may then gain a
 * medal's rim, and is last laid on top as metal or plain white. That order matters: the glow comes
 * from the drawing alone, while the rim is cast in metal together with it. Colours come from named
 * ramps, and lines of the list are painted in parallel.
 */
#include "bake/emblem/EmblemBaker.h"

#include "bake/emblem/Drawings.h"
#include "bake/framework/Hash.h"
#include "bake/framework/Parallel.h"
#include "bake/image/Png.h"

namespace bake {

namespace {

enum class Grounds { None, Square, Medal };

constexpr int SUPERSAMPLING = 2;
// Lengths are shares of the picture's side.
constexpr float BEVEL = 0.006f;
constexpr float SWELL = 0.022f;
constexpr float OUTLINE = 0.007f;
constexpr float SHADOW_DROP = 0.022f;
constexpr float AURA = 0.05f;
constexpr float MEDAL_RADIUS = 0.475f;
constexpr float MEDAL_RIM = 0.04f;
constexpr float MEDAL_STUDS = 32;
constexpr float RAY_COUNT = 5;
constexpr Vec3 INK{0.07f, 0.035f, 0.03f};
// Image rows run downwards, so the light comes from the upper left. The length is about 1, which
// keeps the dot products below in scale.
constexpr Vec2 TO_LIGHT{-0.55f, -0.83f};

/// A colour at a share of the way along a list of them.
Vec3 Along(const std::vector<Color>& ramp, float share) {
    // With three colours, share 0.75 gives place 1.5: half way between the second and the third.
    // Share 1 lands on the last, where the min below stops the index. The ramp must not be empty.
    const float place = Clamp01(share) * static_cast<float>(ramp.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    return glm::mix(ramp[below], ramp[std::min(below + 1, ramp.size() - 1)], place - static_cast<float>(below));
}

/// From -0.5 to 0.5 over the picture.
Vec2 FromCenter(int x, int y, int size) {
    // Adding 0.5 takes the middle of the pixel: at size 2 the two columns lie at -0.25 and 0.25.
    return (Vec2(x, y) + 0.5f) / static_cast<float>(size) - 0.5f;
}

/// Light that breaks through smoke from behind the emblem, and clings to its outline.
Image PaintGround(const Mask& drawing, const std::vector<Color>& ramp, float seed) {
    const int size = drawing.Width;
    const Mask aura = Blurred(drawing, AURA * size);
    Image ground(size, size);
    ground.ForEach([&](int x, int y, Color& pixel) {
        const Vec2 point = FromCenter(x, y, size);
        const float distance = glm::length(point);
        // Noise shifts the point at which noise is read, which curls the smoke.
        const float smoke = Mottle(point * 5.0f + seed + Mottle(point * 3.0f - seed) * 2);
        // Depends on direction alone, so the brightness is constant along a ray apart from the
        // fade near the centre. The division relies on the even size that supersampling gives, as
        // no pixel's middle then lies on the centre itself.
        const float rays = Mottle(point / distance * RAY_COUNT + seed) * glm::smoothstep(0.05f, 0.35f, distance);
        const float light = (1 - glm::smoothstep(0.05f, 0.78f, distance)) * (0.05f + 0.45f * smoke + 0.5f * rays);
        pixel = Color(Along(ramp, light + 0.25f * aura.At(x, y)), 1);
    });
    return ground;
}

/// Cuts the ground round and adds a beaded rim to the drawing.
void StrikeMedal(Image& ground, Mask& drawing) {
    ground.ForEach([&](int x, int y, Color& pixel) {
        const Vec2 point = FromCenter(x, y, ground.Width);
        const float depth = MEDAL_RADIUS - glm::length(point);
        // Runs from -0.5 to 0.5 across each stud's sector. The number of studs has to be whole for
        // the pattern to close where the angle wraps round.
        const float stud = glm::fract(std::atan2(point.y, point.x) / (2 * PI) * MEDAL_STUDS) - 0.5f;
        // The offset from the stud's middle, with the angle turned into arc length. Studs sit on
        // the inner edge of the rim, with half its width as radius.
        const Vec2 fromStud(stud * 2 * PI * MEDAL_RADIUS / MEDAL_STUDS, depth - MEDAL_RIM);
        pixel.a = depth > 0 ? 1.0f : 0.0f;
        if (depth > 0 && (depth < MEDAL_RIM || glm::length(fromStud) < MEDAL_RIM / 2))
            drawing.At(x, y) = 1;
    });
}

/// Lays the drawing on the picture as bevelled metal with a dark edge and a shadow.
void Cast(Image& picture, const Mask& drawing, const std::vector<Color>& metal) {
    const int size = drawing.Width;
    const Mask bevel = Blurred(drawing, BEVEL * size);
    const Mask swell = Blurred(drawing, SWELL * size);
    const Mask outline = Blurred(drawing, OUTLINE * size);
    picture.ForEach([&](int x, int y, Color& pixel) {
        // Treats a blurred mask as a height map and tells how far its slope faces the light. A
        // left edge rises to the right, so `fall.x` is negative and its product with the light
        // positive. A wider blur has gentler slopes, and multiplying by its width in pixels evens
        // that out at any size.
        const auto facing = [&](const Mask& height, float width) {
            const Vec2 fall(height.Get(x - 1, y) - height.Get(x + 1, y), height.Get(x, y - 1) - height.Get(x, y + 1));
            return glm::dot(fall, TO_LIGHT) * width * static_cast<float>(size);
        };
        const Vec2 point = FromCenter(x, y, size);
        const float sheen = 0.68f + 0.5f * glm::dot(point, TO_LIGHT) + 0.12f * (Mottle(point * 14.0f) - 0.5f);
        // Looks up the mask from higher in the picture, so the shadow falls below the drawing: at
        // size 384 by 8 pixels.
        const float shadow = swell.Get(x, y - static_cast<int>(SHADOW_DROP * size));
        // Shadow and outline go under the metal, and the stronger of the two counts, so they do
        // not add up where they meet.
        pixel =
            Over(Color(INK, std::max(0.8f * shadow, 0.92f * glm::smoothstep(0.03f, 0.2f, outline.At(x, y)))), pixel);
        pixel = Over(
            Color(Along(metal, sheen + 0.55f * facing(bevel, BEVEL) + 0.3f * facing(swell, SWELL)), drawing.At(x, y)),
            pixel);
    });
}

Image PaintEmblem(const DataNode& emblem, const DataNode& ramps, const Drawings& drawings) {
    emblem.AllowKeys({"drawing", "size", "scale", "turn", "metal", "ground", "light"});
    // Called where a ramp is needed, so an emblem without ground or metal need not name one.
    // Rejecting empty ramps here is what Along depends on.
    const auto ramp = [&](std::string_view key) {
        const DataNode* found = ramps.Find(emblem[key].Text());
        if (!found || found->Size() == 0)
            emblem[key].Fail("no such ramp");
        return found->As<std::vector<Color>>();
    };
    const int size = emblem.Get("size", 192) * SUPERSAMPLING;
    Mask drawing = drawings.Draw(emblem["drawing"], size, emblem.Get("scale", 0.9f), emblem.Get("turn", 0.0f));
    Image picture(size, size);

    const auto ground = emblem.Get("ground", Grounds::None);
    // The seed comes from the drawing's name, so an emblem gets the same ground at every bake.
    if (ground != Grounds::None)
        picture = PaintGround(drawing, ramp("light"), static_cast<float>(SeedOf(emblem["drawing"].Text()) % 100));
    if (ground == Grounds::Medal)
        StrikeMedal(picture, drawing);
    if (emblem.Optional("metal").IsNull())
        picture.ForEach([&](int x, int y, Color& pixel) { pixel = Over(Color(Vec3(1), drawing.At(x, y)), pixel); });
    else
        Cast(picture, drawing, ramp("metal"));
    return Shrunk(picture, SUPERSAMPLING);
}

} // namespace

void BakeEmblems(Job& job) {
    const DataNode file = job.ReadData(job.Source());
    file.AllowKeys({"ramps", "defaults", "emblems"});
    const DataNode ramps = job.ReadData(file["ramps"].Text());
    const Drawings drawings(job);
    const DataNode& lines = file["emblems"];
    ParallelFor(lines.Size(), [&](std::size_t index) {
        const DataNode& line = lines.Items()[index];
        DataNode emblem = file["defaults"];
        // A bare value is short for a map that sets just the drawing.
        if (line.IsScalar())
            emblem.Set("drawing", line);
        else
            emblem.Merge(line);
        job.Write("sprites/" + job.Name() + "/" + line.Key() + ".png", EncodePng(PaintEmblem(emblem, ramps, drawings)));
    });
}

} // namespace bake
