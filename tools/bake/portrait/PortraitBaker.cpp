/*
 * Turns a list of people into portrait sprites that draw on one common set of features. For each
 * person, the names of worn features grow into a list that includes their companions, and the
 * painter lays the strokes of that list layer by layer. The finished figure is then set before a
 * glowing ground, mirrored if asked and written as a PNG. People are painted in parallel: they
 * share the parsed data as constants, while each has a sitter, painter and picture of their own.
 */
#include "bake/portrait/PortraitBaker.h"

#include "bake/framework/Parallel.h"
#include "bake/image/Png.h"
#include "bake/portrait/Painter.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace bake {

namespace {

using namespace portrait;

constexpr int SIZE = 384;

struct Layer {
    std::string_view Name;
    bool IsOnBody = false;
};

/// From the back to the front.
constexpr Layer LAYERS[] = {{"rear", true}, {"back"}, {"neck", true}, {"body", true}, {"collar", true}, {"ears"},
                            {"face"},       {"eyes"}, {"over"},       {"brows"},      {"mouth"},        {"beard"},
                            {"whiskers"},   {"nose"}, {"hair"},       {"hat"},        {"front"}};

DataNode ReadFeatures(Job& job, const DataNode& files) {
    DataNode features;
    for (const DataNode& file : files) {
        for (const DataNode& feature : job.ReadData(file.Text())) {
            for (const DataNode& layer : feature) {
                // A `with` entry lists companion features instead of strokes, so it is exempt from
                // the check.
                if (layer.Key() != "with" && std::ranges::count(LAYERS, layer.Key(), &Layer::Name) == 0)
                    layer.Fail("no such layer");
            }
            features.Set(feature.Key(), feature);
        }
    }
    return features;
}

/// Adds a feature and then those that it comes with.
void Wear(std::string_view name, const DataNode& asker, const DataNode& features, std::vector<const DataNode*>& worn) {
    const DataNode* feature = features.Find(name);
    if (!feature)
        asker.Fail(fmt::format("no feature is called '{}'", name));
    // Testing first and pushing before the recursion lets two features name each other: the second
    // visit finds the feature already worn and stops.
    if (std::ranges::count(worn, feature) > 0)
        return;
    worn.push_back(feature);
    for (const DataNode& other : feature->Optional("with"))
        Wear(other.Text(), other, features, worn);
}

/// Sets the figure before a smoky glow, whose light catches its far edge.
Image Staged(const Image& figure, Vec3 glow, float seed) {
    constexpr Vec2 GLOW_CENTER{0.56f, 0.42f};
    constexpr glm::ivec2 RIM_REACH{5, -2};
    const Mask outline = Blurred(AlphaOf(figure), 1.5f);
    Image picture(SIZE, SIZE);
    picture.ForEach([&](int x, int y, Color& pixel) {
        const Vec2 point = Vec2(x, y) / static_cast<float>(SIZE);
        const float distance = glm::distance(point, GLOW_CENTER);
        const float smoke = Mottle(point * 4.0f + seed + Mottle(point * 3.0f) * 2);
        // With smoke at 0.5 the center is 1.2 steps lighter than the glow; at a distance of 0.4
        // the ground is 1.2 - 4.2, so 3 steps darker.
        const Vec3 ground = Toned(glow, 1.2f - 10.5f * distance + 3 * (smoke - 0.5f));

        // Clamping holds the sample between 4 and 379, so it stays on the mask at the picture's
        // borders.
        const glm::ivec2 beyond = glm::clamp(glm::ivec2(x, y) + RIM_REACH, 4, SIZE - 5);
        // The rim shows where the figure is solid here but thins out five pixels to the right and
        // two up.
        const Vec3 rim =
            Toned(glow, 4) * (1 - outline.At(beyond.x, beyond.y)) * glm::smoothstep(0.75f, 1.0f, outline.At(x, y));
        // A screen blend: the light can only brighten the figure, and colors up to 1 stay within
        // 1.
        const Vec3 lit = 1.0f - (1.0f - Vec3(figure.At(x, y))) * (1.0f - 0.8f * rim);
        pixel = Over(Color(Toned(lit, -1.6f * glm::smoothstep(0.36f, 0.8f, distance)), figure.At(x, y).a),
                     Color(ground, 1));
    });
    return picture;
}

Image PaintPortrait(const DataNode& person, const DataNode& colors, const DataNode& features, unsigned seed) {
    std::vector<const DataNode*> worn;
    for (const std::string_view name : Split(person["wears"].Text(), ' '))
        Wear(name, person["wears"], features, worn);

    const Sitter sitter(person, colors);
    Painter painter(sitter, SIZE, seed);
    // Layers form the outer loop so that all worn features finish one layer before any starts the
    // next. Within a layer, the order of wearing decides what lies on top.
    for (const Layer& layer : LAYERS) {
        for (const DataNode* feature : worn) {
            for (const DataNode& stroke : feature->Optional(layer.Name))
                painter.Paint(stroke, layer.IsOnBody);
        }
    }
    Image picture = Staged(painter.Picture(), sitter.ColorOf("ground"), static_cast<float>(seed));
    // Mirroring follows the staging, so the glow and the rim light turn along with the figure.
    for (int y = 0; y < SIZE && person.Get("flip", false); ++y)
        std::reverse(&picture.At(0, y), &picture.At(0, y) + SIZE);
    return picture;
}

} // namespace

void BakePortraits(Job& job) {
    const DataNode file = job.ReadData(job.Source());
    file.AllowKeys({"features", "colors", "people"});
    const DataNode features = ReadFeatures(job, file["features"]);
    // The index is both the random seed and the base of the file's number, so moving a person
    // within the list changes their seed and their sprite's name.
    ParallelFor(file["people"].Size(), [&](std::size_t index) {
        const Image picture =
            PaintPortrait(file["people"].At(index), file["colors"], features, static_cast<unsigned>(index));
        job.Write(fmt::format("sprites/portraits/Portrait{}.png", index + 1), EncodePng(picture));
    });
}

} // namespace bake
