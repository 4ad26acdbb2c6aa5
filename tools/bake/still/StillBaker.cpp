/*
 * Makes a small picture with a transparent background for each solid that some pattern in the file
 * matches. BakeStills builds all the solids, then works on them in parallel: SettingsOf gathers
 * the settings, ViewOf frames the model, and SetOff puts shadow and aura behind the photographed
 * result. The map of models is shared by the tasks, so each changes only its own copy.
 */
#include "bake/still/StillBaker.h"

#include "bake/framework/Parallel.h"
#include "bake/image/Png.h"
#include "bake/picture/Studio.h"
#include "bake/solid/SolidBaker.h"

#include <fnmatch.h>

namespace bake {

namespace {

constexpr int SIZE = 192;
constexpr float FILLED_SHARE = 0.9f;
constexpr float EDGE_FADE = 0.045f; // Of the picture's side.
constexpr float CONTRAST = 0.55f;
constexpr float AURA_WIDTH = 9;
constexpr float SHADOW_WIDTH = 2.2f;
constexpr glm::ivec2 SHADOW_OFFSET{1, 2};

/// The settings of every pattern that the name matches, later ones over earlier.
DataNode SettingsOf(const std::string& name, const DataNode& stills) {
    DataNode settings;
    for (const DataNode& line : stills) {
        // Keys are checked before the name, so a misspelt one is noticed even if the pattern does
        // not match this solid.
        line.AllowKeys({"yaw", "pitch", "roll", "from", "with", "aura"});
        if (fnmatch(line.Key().c_str(), name.c_str(), FNM_EXTMATCH) == 0)
            settings.Merge(line);
    }
    return settings;
}

/// Fits what lies above the height `from`, so that a long haft runs out of the picture and its head is large.
Mat4 ViewOf(Model model, const DataNode& settings) {
    // The model is a copy, so flattening it affects the framing and not the photograph. For a haft
    // from -2 to 1 with `from` at 0, all lower vertices move up to 0, and the view is fitted to
    // the part from 0 to 1. The default, the model's own lowest point, changes nothing.
    const float lowest = settings.Get("from", model.Measure().Min.y);
    for (Primitive& primitive : model.Primitives) {
        for (Vertex& vertex : primitive.Vertices)
            vertex.Position.y = std::max(vertex.Position.y, lowest);
    }
    const Quat turn = AngleAxis(-settings.Get("roll", 0.0f), Axis::FORWARD) *
                      picture::TurnToSee(settings.Get("yaw", 0.0f), settings.Get("pitch", 0.0f));
    return picture::FittedView({&model, 1}, turn, FILLED_SHARE);
}

/// Lifts the subject off any ground with a shadow, and a rare one with a blaze behind it.
void SetOff(Image& still, Color aura) {
    // Both masks are taken from the untouched outline, before the loop starts to overwrite the
    // pixels.
    const Mask shadow = Blurred(AlphaOf(still), SHADOW_WIDTH);
    const Mask blaze = Blurred(AlphaOf(still), AURA_WIDTH);
    still.ForEach([&](int x, int y, Color& pixel) {
        // Measured from the centre, -0.5 to 0.5. With an even SIZE no pixel centre falls on zero,
        // so there is always a direction to normalize below.
        const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(SIZE) - 0.5f;
        // The noise depends on the direction alone, so it is constant along a line from the centre
        // and forms rays, which fade out by a distance of 0.52.
        const float rays =
            Mottle(Normalized(point) * 4.0f + 9.0f) * (1 - glm::smoothstep(0.1f, 0.52f, glm::length(point)));
        const Color behind(Vec3(aura), aura.a * Clamp01(1.1f * blaze.At(x, y) + 0.8f * rays));
        // This pushes tones away from the middle: 0.25 becomes about 0.2 and 0.75 about 0.8.
        pixel = Color(glm::mix(Vec3(pixel), glm::smoothstep(0.0f, 1.0f, Vec3(pixel)), CONTRAST), pixel.a);
        // From front to back: the subject, its shadow, the aura. An aura with zero alpha adds
        // nothing.
        pixel =
            Over(pixel, Over(Color(Vec3(0), Clamp01(shadow.Get(x - SHADOW_OFFSET.x, y - SHADOW_OFFSET.y))), behind));
        // Fades the outer 4.5% of the picture, about 9 pixels, so that a part running out of it
        // has no hard edge.
        pixel.a *= glm::smoothstep(0.0f, EDGE_FADE, 0.5f - std::max(std::abs(point.x), std::abs(point.y)));
    });
}

} // namespace

void BakeStills(Job& job) {
    const DataNode file = job.ReadData(job.Source());
    file.AllowKeys({"solids", "stills"});
    const std::map<std::string, Model> models = BuildSolids(ReadSolidRecipes(job, file["solids"].Text()));
    const std::string folder = std::filesystem::path(job.Source()).parent_path().generic_string();
    picture::Materials materials(job);
    ParallelFor(models.size(), [&](std::size_t index) {
        // Takes a copy, because `with` adds the primitives of other solids to it while other tasks
        // may be reading the map.
        auto [name, model] = *std::next(models.begin(), static_cast<std::ptrdiff_t>(index));
        const DataNode settings = SettingsOf(name, file["stills"]);
        // No pattern matched this solid, so it gets no picture.
        if (settings.IsNull())
            return;
        for (const DataNode& other : settings.Optional("with").OneOrMany()) {
            if (!models.contains(other.Text()))
                other.Fail("no such solid");
            std::ranges::copy(models.at(other.Text()).Primitives, std::back_inserter(model.Primitives));
        }
        Image still = Photograph(model, {glm::ivec2(SIZE), ViewOf(model, settings), 0, true}, materials);
        SetOff(still, settings.Get("aura", Color(0)));
        job.Write(folder + "/" + name + ".png", EncodePng(still));
    });
}

} // namespace bake
