/*
 * Builds solids from short recipes and checks their volume, size, paint, shading and error
 * messages. Most expected numbers follow from plain geometry, because round shapes are given few
 * sides. Shape wraps a single entry as a model for Build, and Volume sums up the faces of the
 * result.
 */
#include "bake/solid/SolidBaker.h"
#include "engine/core/Errors.h"

#include <gmock/gmock.h>

namespace {

std::map<std::string, bake::Model> Build(const std::string& yaml) {
    return bake::BuildSolids(DataNode::Parse(yaml, "test.solid.yaml"));
}

bake::Model Shape(const std::string& entry) {
    return Build("models: {It: " + entry + "}").at("It");
}

/// Right only when the surface is closed and every face looks outward.
float Volume(const bake::Model& model) {
    // For a closed surface the choice of point cancels out. This one lies off the origin, since a
    // missing face whose plane passed through the point would add nothing and go unnoticed.
    const Vec3 somewhere(3, -2, 5);
    float volume = 0;
    for (const bake::Primitive& primitive : model.Primitives) {
        const auto corner = [&](std::size_t i) {
            return primitive.Vertices[primitive.Indices[i]].Position - somewhere;
        };
        for (std::size_t i = 0; i < primitive.Indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(Solids, ShapesAreClosedAndFaceOutward) {
    // With four sides a circle of radius 1 becomes a square of area 2, so the cylinder of height 2
    // holds 4. The loft is a pyramid with a base of 2 * 1 * 0.5 = 1 and a height of 3, which makes
    // 1. The last entry repeats a cube with sides 1 and 2: 1 + 8 = 9.
    const std::pair<std::string, float> cases[] = {
        {"{box: [1, 2, 3], cell: 0.7}", 6},
        {"{box: 1, bevel: 0.1}", 0.945f},
        {"{cylinder: [1, 2], sides: 4}", 4},
        {"{ball: 1, sides: 48}", 4.16f},
        {"{loft: [[0, 1, 0.5], [3, 0, 0]], sides: 4}", 1},
        {"{tube: [[0, 0, 0], [0, 0, 2]], radius: 1, sides: 4}", 4},
        {"{ring: [2, 0.5], sides: 4, segments: 64}", 6.27f},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 0.5}", 1.5f},
        {"{extrude: [[1, 0], [1, 2]], symmetric: true, depth: 1, edge: 0.5}", 2.33f},
        {"{box: 1, at: [2, 0, 0], turn: [10, 20, 30], mirror: xz}", 4},
        {"{box: 1, scale: i + 1, repeat: [2, 5, 0, 0]}", 9},
    };
    for (const auto& [entry, volume] : cases)
        EXPECT_NEAR(Volume(Shape(entry)), volume, 0.02f) << entry;
}

TEST(Solids, VariantsAndPartsTakeParameters) {
    const auto models = Build(R"(
        paints: {oak: {material: Wood}, iron: {metal: 1}}
        params: {Tall: {height: 4, coat: iron}}
        parts: {Post: {params: {side: 1}, box: [side, height, side], paint: coat}}
        models:
          Gate:
            params: {height: 1, coat: oak, half: height / 2}
            variants: {Low: {}, High: Tall}
            shapes: [{use: Post, with: {side: half}}])");
    // The height of 1 makes half 0.5, which is passed to the post as its side.
    EXPECT_EQ(models.at("GateLow").Measure().Size(), Vec3(0.5f, 1, 0.5f));
    EXPECT_EQ(models.at("GateLow").Primitives.at(0).Material, "Wood");
    // Tall sets the height to 4, and half follows it to 2, so derived parameters are worked out
    // after the variant's own values are in.
    EXPECT_EQ(models.at("GateHigh").Measure().Size(), Vec3(2, 4, 2));
    EXPECT_EQ(models.at("GateHigh").Primitives.at(0).Vertices.at(0).Surface.z, 1);
}

TEST(Solids, AGhostShadesWhatStandsBesideItAndIsLeftOut) {
    // The sheet spans x from -2 to 2 and the box from 2 to 4, so they touch along the sheet's
    // right edge. The cells give the sheet vertices in between, which can each be shaded
    // differently.
    const bake::Model model =
        Shape("{ao: 1, shapes: [{sheet: [4, 1], cell: 0.5}, {box: 2, at: [3, 0, 0], ghost: true}]}");
    // The box is 2 high, so a flat model proves that it was left out.
    EXPECT_EQ(model.Measure().Size().y, 0);
    for (const bake::Vertex& vertex : model.Primitives.at(0).Vertices) {
        // Alpha holds the shading: darkened where the box stands, untouched on the far half.
        if (vertex.Position.x == 2)
            EXPECT_LT(vertex.Color.a, 0.75f);
        if (vertex.Position.x < 0)
            EXPECT_EQ(vertex.Color.a, 1);
    }
}

TEST(Solids, MistakesAreReportedWithTheirLine) {
    for (const std::string entry : {"{box: 1, bevl: 1}", "{box: 2 * wide}", "{box: 1, paint: gold}", "{use: Nothing}",
                                    "{use: It}", "{box: 1 / 0}", "{extrude: [[0, 0]], depth: 1}", "{at: 1}"})
        EXPECT_THAT([&] { Build("models:\n  It: " + entry); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("test.solid.yaml:2")))
            << entry;
}

} // namespace
