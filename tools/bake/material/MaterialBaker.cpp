/*
 * Turns a file of material recipes into colour maps, normal maps and the fields that the game
 * reads. `BakeMaterials` bakes the recipes in parallel, and `PaintMaterial` splits each into rows
 * in a nested loop. The maps are made only once every texel is painted, because wear and normals
 * both read the heights of neighbouring texels.
 */
#include "bake/material/MaterialBaker.h"

#include "bake/framework/Hash.h"
#include "bake/framework/Parallel.h"
#include "bake/image/Png.h"
#include "bake/material/Layer.h"

#include <fmt/format.h>

#include <bit>

namespace bake {
namespace {

using namespace material;

/// A square of texels that wraps around at its edges.
struct Canvas {
    // Must be a power of two, since `At` wraps by masking bits: at 512, -1 becomes 511 and 512
    // becomes 0.
    int Size;
    std::vector<Texel> Texels;

    Texel& At(int x, int y) { return Texels[static_cast<std::size_t>((y & (Size - 1)) * Size + (x & (Size - 1)))]; }
};

/// Lists may nest, so that several materials can share some layers through an anchor.
void ReadLayers(const DataNode& recipes, int seed, std::vector<Layer>& layers) {
    // A layer adds small numbers to its seed for separate draws, so the seeds of layers lie far
    // apart. They follow the position over all nested lists, so inserting a layer changes the look
    // of those after it.
    constexpr int SEEDS_PER_LAYER = 1000;
    for (const DataNode& recipe : recipes) {
        if (recipe.IsList())
            ReadLayers(recipe, seed, layers);
        else
            layers.emplace_back(recipe, seed + SEEDS_PER_LAYER * static_cast<int>(layers.size()));
    }
}

/// How far a texel lies above its surroundings: hollows gather dirt and edges wear pale.
float Prominence(Canvas& canvas, int x, int y) {
    // The steps are in texels, so on a larger canvas they span a smaller part of the material.
    constexpr glm::ivec2 AROUND[] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {5, 5}, {-5, 5}, {5, -5}, {-5, -5}};
    float level = 0;
    for (const glm::ivec2& step : AROUND)
        level += canvas.At(x + step.x, y + step.y).Height;
    return canvas.At(x, y).Height - level / std::size(AROUND);
}

Vec3 NormalAt(Canvas& canvas, int x, int y, float relief) {
    // The neighbours lie two texels apart, each 1 / Size wide, hence the factor: a relief of 0.01
    // at 512 gives 2.56. The vertical difference is taken the other way round because rows run
    // downwards.
    const float steepness = relief * static_cast<float>(canvas.Size) / 2;
    return glm::normalize(Vec3(steepness * (canvas.At(x - 1, y).Height - canvas.At(x + 1, y).Height),
                               steepness * (canvas.At(x, y + 1).Height - canvas.At(x, y - 1).Height), 1));
}

/// The keys that start with a capital are the game's, and are handed on.
bool IsGameField(const DataNode& field) {
    // The cast matters because `isupper` is undefined for negative characters.
    return std::isupper(static_cast<unsigned char>(field.Key()[0]));
}

std::string GameFields(const DataNode& recipe) {
    std::string text;
    for (const DataNode& field : recipe) {
        if (!IsGameField(field))
            continue;
        text += field.IsList()
                    ? fmt::format("{}: [{}]\n", field.Key(), fmt::join(field.As<std::vector<std::string>>(), ", "))
                    : fmt::format("{}: \"{}\"\n", field.Key(), field.Text());
    }
    return text;
}

void BakeMaterial(Job& job, const DataNode& recipe) {
    const std::string& name = recipe.Key();
    std::string fields = GameFields(recipe);
    if (recipe.Has("layers")) {
        const MaterialMaps maps = PaintMaterial(recipe);
        job.Write("materials/" + name + ".png", EncodePng(maps.Colors));
        job.Write("materials/" + name + "Normal.png", EncodePng(maps.Normals));
        fields += fmt::format("ColorMap: {0}\nNormalMap: {0}Normal\n", name);
    }
    job.Write("materials/" + name + ".yaml", fields);
}

} // namespace

MaterialMaps PaintMaterial(const DataNode& recipe) {
    // The game's fields are removed from a copy, so that the check needs to know only the baker's
    // own keys.
    DataNode own = recipe;
    std::erase_if(own.Items(), IsGameField);
    own.AllowKeys({"size", "relief", "wear", "layers"});
    const int size = recipe.Get("size", 512);
    if (size < 1 || !std::has_single_bit(static_cast<unsigned>(size)))
        recipe["size"].Fail("the size must be a power of two");
    std::vector<Layer> layers;
    // The seed comes from the material's name, so renaming a material changes its look. The
    // remainder leaves room in an `int` for the layers' steps.
    ReadLayers(recipe["layers"], static_cast<int>(SeedOf(recipe.Key()) % 100000), layers);

    Canvas canvas{size, std::vector<Texel>(static_cast<std::size_t>(size * size))};
    // Each call writes only its own row, so the texels need no lock.
    ParallelFor(static_cast<std::size_t>(size), [&](std::size_t y) {
        for (int x = 0; x < size; ++x)
            for (const Layer& layer : layers)
                layer.Apply((Vec2(x, y) + 0.5f) / static_cast<float>(size), canvas.At(x, static_cast<int>(y)));
    });

    const float relief = recipe.Get("relief", 0.01f);
    const float wear = recipe.Get("wear", 0.4f);
    MaterialMaps maps{Image(size, size), Image(size, size)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Texel& texel = canvas.At(x, y);
            // At a wear of 0.4, a texel 0.1 above its surroundings becomes 4% brighter, and one as
            // far below 4% darker. Alpha carries the gloss here and the glow in the normal map.
            maps.Colors.At(x, y) = {texel.Color * (1 + wear * Prominence(canvas, x, y)), texel.Gloss};
            maps.Normals.At(x, y) = {NormalAt(canvas, x, y, relief) * 0.5f + 0.5f, texel.Glow};
        }
    }
    return maps;
}

void BakeMaterials(Job& job) {
    const DataNode file = job.ReadData(job.Source());
    file.AllowKeys({"shared", "materials"});
    const std::vector<DataNode>& recipes = file["materials"].Items();
    // The recipes share one job, whose `Write` locks. Names must differ, or one material replaces
    // another's files.
    ParallelFor(recipes.size(), [&](std::size_t i) { BakeMaterial(job, recipes[i]); });
}

} // namespace bake
