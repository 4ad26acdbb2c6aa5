/*
 * Bakes a recipe file into GLB models written beside it. The recipes are read with their includes
 * merged in, ListOrders names each model and variant, and BuildModel assembles, shades and trims a
 * surface that ToModel then indexes. Models are built in parallel, so BuildModel keeps a generator
 * and scopes of its own, seeded from the model's name, and the outcome does not depend on which is
 * built first.
 */
#include "bake/solid/SolidBaker.h"

#include "bake/framework/Hash.h"
#include "bake/framework/Parallel.h"
#include "bake/model/Glb.h"
#include "bake/solid/Assembler.h"
#include "bake/solid/Occlusion.h"

#include <algorithm>
#include <unordered_map>

namespace bake {
namespace {

using namespace solid;

/// One model to build: its recipe, and the key of its variant if it has any.
struct Order {
    DataNode Recipe;
    std::optional<std::string> Variant;

    // `crate` with a variant `Old` is `crateOld`. This also seeds the random draws and names the
    // output file, so renaming a model can change its look.
    std::string Name() const { return Recipe.Key() + Variant.value_or(""); }
};

Vec2 TextureCoordinates(const Face& face, const Corner& corner) {
    const Vec3 facing = glm::abs(face.Facing);
    const Vec3 p = corner.Position;
    Vec2 metres = corner.Grain;
    // Such a face is projected along the axis it faces most, with signs that keep the material
    // unmirrored on opposite sides.
    if (!face.IsWrapped && !face.Coat->FollowsGrain) {
        // Facing need not have unit length, as its components are just compared. The 1% gives
        // diagonal walls to the z side, whatever the rounding.
        if (facing.y > facing.x && facing.y > facing.z)
            metres = {p.x, face.Facing.y > 0 ? p.z : -p.z};
        else if (facing.x > facing.z * 1.01f)
            metres = {face.Facing.x > 0 ? p.z : -p.z, p.y};
        else
            metres = {face.Facing.z > 0 ? -p.x : p.x, p.y};
    }
    // With a tile of 2.5, the point (5, 1, 0) on a face toward -z lands at (2, -0.4).
    return Vec2(metres.x, -metres.y) / face.Coat->Tile;
}

/// Sorts the faces by material, sharing the corners that are alike.
Model ToModel(const Surface& surface) {
    Model model;
    std::unordered_map<std::string, std::uint32_t> known;
    for (const Face& face : surface.Faces) {
        Primitive& primitive = model.PrimitiveOf(face.Coat->Material);
        for (const Corner& corner : face.Corners) {
            const Vertex vertex{corner.Position, corner.Normal,
                                primitive.Material.empty() ? Vec2(0) : TextureCoordinates(face, corner),
                                Vec4(glm::clamp(corner.Color, 0.0f, 1.0f), corner.Occlusion), Vec4(corner.Finish, 0)};
            // Dividing the normal by 64 coarsens it to about 128 steps per unit, so corners with
            // almost equal normals can be shared.
            const std::array<uint64_t, 5> likeness = {PlaceKey(vertex.Position), PlaceKey(vertex.Normal / 64.0f),
                                                      PlaceKey({vertex.Uv, 0}), PlaceKey(vertex.Color),
                                                      PlaceKey(vertex.Surface)};
            // Indices count within one material's primitive, so the material has to be part of the
            // key.
            const std::string key =
                primitive.Material + std::string(reinterpret_cast<const char*>(&likeness), sizeof likeness);
            const auto [entry, isNew] = known.emplace(key, static_cast<std::uint32_t>(primitive.Vertices.size()));
            if (isNew)
                primitive.Vertices.push_back(vertex);
            primitive.Indices.push_back(entry->second);
        }
    }
    return model;
}

bool LiesOnGround(const Face& face) {
    return face.AreaNormal().y < 0 &&
           std::ranges::all_of(face.Corners, [](const Corner& c) { return c.Position.y < 1e-3f; });
}

Model BuildModel(const Order& order, const DataNode& recipes) {
    constexpr float USUAL_REACH_SHARE = 0.15f;
    RandomGenerator chance(SeedOf(order.Name()));
    // A variant is read in this scope, so its formulas can use the file's parameters but not the
    // variant's other entries.
    Scope file(chance);
    file.SetDefaults(recipes.Optional("params"));
    Scope scope(&file);
    if (order.Variant)
        scope.SetAll(Value(order.Recipe["variants"], file)[*order.Variant]);

    const DataNode& defaults = recipes.Optional("defaults");
    Assembler assembler(recipes);
    Surface surface = assembler.Build(order.Recipe, scope);
    // The negated comparison also removes faces whose positions are NaN.
    std::erase_if(surface.Faces, [](const Face& face) { return !(glm::length(face.AreaNormal()) > 0); });
    if (surface.Faces.empty())
        order.Recipe.Fail("the model has no faces");

    const auto option = [&](std::string_view key, float fallback) {
        return Value(order.Recipe, scope).Get(key, Value(defaults, scope).Get(key, fallback));
    };
    const auto bounds = surface.Bounds();
    // Bounds of 3 by 4 by 0 m have a diagonal of 5, so the reach is 0.75 m; `ao: 0` skips the
    // step.
    const float reach = option("ao", USUAL_REACH_SHARE * glm::distance(bounds[0], bounds[1]));
    const bool hasGround = option("ground", 0) != 0;
    surface.SmoothNormals();
    if (reach > 0)
        BakeOcclusion(surface, reach, hasGround);
    // These faces go last because until here they count in the bounds and the smoothed normals,
    // and are handed to BakeOcclusion.
    std::erase_if(surface.Faces, [&](const Face& face) { return face.IsGhost || (hasGround && LiesOnGround(face)); });
    return ToModel(surface);
}

std::vector<Order> ListOrders(const DataNode& recipes) {
    RandomGenerator chance;
    Scope file(chance);
    file.SetDefaults(recipes.Optional("params"));
    std::vector<Order> orders;
    for (const DataNode& recipe : recipes.Optional("models")) {
        if (!recipe.Has("variants"))
            orders.push_back({recipe, std::nullopt});
        // `variants` may be a parameter's name, and BuildModel resolves it against the same file
        // parameters. Just the keys are taken here.
        for (const DataNode& variant : Value(recipe.Optional("variants"), file).Node())
            orders.push_back({recipe, variant.Key()});
    }
    return orders;
}

} // namespace

DataNode ReadSolidRecipes(Job& job, const std::string& path) {
    const DataNode own = job.ReadData(path);
    own.AllowKeys({"include", "params", "paints", "parts", "defaults", "models"});
    own.Optional("defaults").AllowKeys({"ao", "ground"});
    DataNode all = own.Blank(DataNode::Kind::Map);
    const auto add = [&](std::string_view section, const DataNode& entries) {
        if (!all.Has(section))
            all.Set(section, own.Blank(DataNode::Kind::Map));
        for (const DataNode& entry : entries)
            all.Find(section)->Set(entry.Key(), entry);
    };
    for (const DataNode& name : own.Optional("include").OneOrMany()) {
        const std::string included = "models/" + name.Text() + ".solid.yaml";
        // A file that includes itself would be read without end.
        if (included == path || !job.Exists(included))
            name.Fail("cannot include " + included);
        // Included models become parts, which can be used but are not built, and included defaults
        // stay with their own file.
        for (const DataNode& section : ReadSolidRecipes(job, included))
            if (section.Key() != "defaults")
                add(section.Key() == "models" ? "parts" : section.Key(), section);
    }
    // The file's own entries are added after the included ones so that they win where keys are the
    // same.
    for (const DataNode& section : own)
        if (section.Key() != "include")
            add(section.Key(), section);
    return all;
}

std::map<std::string, Model> BuildSolids(const DataNode& recipes) {
    const std::vector<Order> orders = ListOrders(recipes);
    std::vector<Model> built(orders.size());
    // Each task writes its own slot of a vector sized beforehand, so no lock is needed; the map is
    // filled afterwards on one thread.
    ParallelFor(orders.size(), [&](std::size_t i) { built[i] = BuildModel(orders[i], recipes); });
    std::map<std::string, Model> models;
    for (std::size_t i = 0; i < orders.size(); ++i)
        models[orders[i].Name()] = std::move(built[i]);
    return models;
}

void BakeSolids(Job& job) {
    const std::filesystem::path folder = std::filesystem::path(job.Source()).parent_path();
    for (const auto& [name, model] : BuildSolids(ReadSolidRecipes(job, job.Source())))
        job.Write((folder / (name + ".glb")).generic_string(), EncodeGlb(model));
}

} // namespace bake
