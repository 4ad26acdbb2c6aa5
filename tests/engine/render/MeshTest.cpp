/*
 * Checks what happens to geometry between a model file and the screen: reading, posing, merging,
 * cutting into patches, subdividing and casting shade. Two helpers serve several tests:
 * OutwardShare compares winding with normals, and Wall builds a rectangle whose sizes are easy to
 * work out. The steps may reorder triangles and renumber vertices, so the tests compare positions,
 * totals and lengths instead of whole buffers.
 */
#include "engine/assets/GltfReader.h"
#include "engine/render/BoneAttachment.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadeMap.h"
#include "support/EngineTest.h"

namespace {

class MeshTest : public EngineTest {};

/// The share of the area that winds the way its normals point.
float OutwardShare(const Mesh& mesh) {
    // The mesh needs at least one triangle with an area. Otherwise the result is 0 / 0, and no
    // comparison with it holds.
    float outward = 0;
    float all = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Vertex& a = mesh.Vertices[mesh.Indices[i]];
        // The length of the cross product is twice the triangle's area. The factor cancels out in
        // the final ratio.
        const Vec3 face = glm::cross(mesh.Vertices[mesh.Indices[i + 1]].Position - a.Position,
                                     mesh.Vertices[mesh.Indices[i + 2]].Position - a.Position);
        all += glm::length(face);
        outward += glm::dot(face, a.Normal) > 0 ? glm::length(face) : 0;
    }
    return outward / all;
}

/// An upright wall along x, 4 m high.
Mesh Wall(float halfWidth) {
    Mesh wall;
    for (const Vec2 corner : {Vec2(-halfWidth, 0), Vec2(-halfWidth, 4), Vec2(halfWidth, 4), Vec2(halfWidth, 0)})
        wall.Vertices.push_back({.Position = {corner, 0}, .Normal = -Axis::FORWARD});
    // Both triangles run lower left, upper left, upper right and on, so their cross products point
    // to -z like the normals.
    wall.Indices = {0, 1, 2, 0, 2, 3};
    return wall;
}

TEST_F(MeshTest, ACreatureLoadsInTheGamesSpaceAndItsPoseMovesSkinAndAttachments) {
    Node& node = Spawn(R"(
        components: {MeshRenderer: {Model: enemies/Brute}}
        children: {Held: {components: {BoneAttachment: {Bone: HandR}}}})");
    auto& renderer = node.Require<MeshRenderer>();
    // The hand and the bounds are measured before the pose changes, as the later checks compare
    // with them.
    const Vec3 hand = node.Find("Held")->Position();
    const Extent atRest = renderer.Bounds();
    EXPECT_GT(hand.x, 0) << "facing +z, the right hand is at +x";
    EXPECT_GT(OutwardShare(renderer.Model->Meshes.front()), 0.95f);

    const Vec3 step(0, 0, 3);
    renderer.Pose()[0].Position += step;
    // The new pose reaches the attached node during the frame.
    Step();

    std::vector<MeshInstance> drawn;
    renderer.Collect(drawn);
    // The model's own vertices must still be at rest after the step: the posed ones are a separate
    // shape, so other users of the model are not moved.
    const Vec3 rest = renderer.Model->Meshes.front().Vertices.front().Position;
    EXPECT_LT(glm::distance(drawn.front().Shape->Vertices.front().Position, rest + step), 0.01f);
    EXPECT_LT(glm::distance(node.Find("Held")->Position(), hand + step), 0.01f);
    EXPECT_LT(glm::distance(renderer.Bounds().Center(), atRest.Center() + step), 0.01f);
}

TEST_F(MeshTest, DamagedFilesAreErrorsThatNameThem) {
    const std::string whole = Assets::Read("models/props/Barrel.glb");
    // An empty file, one cut off half way and one of the wrong kind altogether must fail alike,
    // with the file's name first.
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), std::string(200, 'x')})
        EXPECT_THAT([&] { ReadGltf(bytes, "Barrel.glb"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("Barrel.glb")));
    AddAsset("materials/Odd.yaml", "ColorMap: Odd");
    AddAsset("materials/Odd.png", "This is no picture, whatever its name says.");
    EXPECT_THROW(Asset<Material>("Odd").Get(), ContentError);
}

TEST_F(MeshTest, CombiningKeepsEveryTriangleInPlaceAndRightSideOutEvenWhenMirrored) {
    // The scale of -1 mirrors the left barrel, which reverses the winding of its triangles.
    // Combining has to turn them round again, or about half of the area would face inwards.
    Node& set = Spawn(R"(
        children:
          Left: {position: [-10, 0, 0], scale: [-1, 1, 1], components: {MeshRenderer: {Model: props/Barrel}}}
          Right: {position: [10, 0, 0], components: {MeshRenderer: {Model: props/Barrel}}})");
    const Asset<Model> barrel("props/Barrel");

    const auto models = CombineByMaterial(set.GetComponentsInChildren<MeshRenderer>());

    ASSERT_EQ(models.size(), barrel->Meshes.size());
    for (std::size_t i = 0; i < models.size(); ++i) {
        const Mesh& mesh = models[i]->Meshes.front();
        EXPECT_EQ(mesh.Surface->Name, barrel->Meshes[i].Surface->Name);
        EXPECT_GT(OutwardShare(mesh), 0.95f);
        std::size_t indices = 0;
        for (const Mesh::Patch& patch : mesh.Patches) {
            indices += patch.IndexCount;
            // A patch that held parts of both barrels would have its centre near 0 instead of 10
            // to one side.
            EXPECT_NEAR(std::abs(patch.Bounds.Center().x), 10, 1);
        }
        EXPECT_EQ(indices, 2 * barrel->Meshes[i].Indices.size());
    }
}

TEST(Patches, EachUsesAnUnbrokenRunOfVerticesOfItsOwnAndKeepsEveryTriangle) {
    Mesh wall = Wall(5);
    wall.Subdivide(1);
    // Collects corner positions with their number of uses. Triangles may change order and vertices
    // may be duplicated, but a lost or repeated triangle shows up as a difference.
    const auto corners = [](const Mesh& mesh, std::size_t first, std::size_t count) {
        std::multiset<std::tuple<float, float, float>> points;
        for (std::size_t i = first; i < first + count; ++i) {
            const Vec3& p = mesh.Vertices[mesh.Indices[i]].Position;
            points.emplace(p.x, p.y, p.z);
        }
        return points;
    };
    const auto before = corners(wall, 0, wall.Indices.size());

    wall.SplitIntoPatches(4);
    ASSERT_GE(wall.Patches.size(), 3u);
    std::size_t vertices = 0;
    for (const Mesh::Patch& patch : wall.Patches) {
        const std::set<std::uint32_t> used(wall.Indices.begin() + patch.FirstIndex,
                                           wall.Indices.begin() + patch.FirstIndex + patch.IndexCount);
        // The set is sorted, so its ends are the lowest and highest index. Indices 4 to 9 without
        // a hole give 9 - 4 + 1 = 6, the size of the set.
        EXPECT_EQ(*used.rbegin() - *used.begin() + 1, used.size()) << "a driver shades the whole range";
        vertices += used.size();
    }
    // The sum would exceed the vertex count if patches shared vertices, and fall short if some
    // vertex were left unused.
    EXPECT_EQ(vertices, wall.Vertices.size()) << "no patch shares a vertex with another";
    EXPECT_EQ(corners(wall, 0, wall.Indices.size()), before);
}

// The room's middle is z = 0, so that wall's two triangles come first. The other two walls are
// equally far away and keep the order in which they were appended.
TEST(Patches, LayTheTrianglesNearerTheMiddleOfTheFloorPlanFirst) {
    Mesh room;
    for (const float z : {1.5f, 0.0f, -1.5f})
        room.Append(Wall(1), Compose(Vec3(0, 0, z), Quat(1, 0, 0, 0), Vec3(1)));
    room.SplitIntoPatches(8);
    ASSERT_EQ(room.Patches.size(), 1u);
    std::vector<float> places;
    for (std::size_t i = 0; i < room.Indices.size(); i += 3)
        places.push_back(room.Vertices[room.Indices[i]].Position.z);
    EXPECT_THAT(places, testing::ElementsAre(0, 0, 1.5f, 1.5f, -1.5f, -1.5f));
}

TEST(Subdivision, LeavesNoLongEdgeAndNoCrack) {
    Mesh wall = Wall(5);
    wall.Subdivide(2);

    std::set<std::pair<std::uint32_t, std::uint32_t>> edges;
    // Edges are stored with their direction. The third corner of a triangle leads back to its
    // first, two indices earlier.
    for (std::size_t i = 0; i < wall.Indices.size(); ++i)
        edges.emplace(wall.Indices[i], wall.Indices[i % 3 == 2 ? i - 2 : i + 1]);
    float outline = 0;
    for (const auto& [from, to] : edges) {
        const float length = glm::distance(wall.Vertices[from].Position, wall.Vertices[to].Position);
        EXPECT_LE(length, 2);
        // Neighbouring triangles run along a shared edge in opposite directions, so an edge
        // without its reverse lies on the outline. A crack would leave more such edges and make
        // the sum longer than the wall's 28.
        outline += edges.contains({to, from}) ? 0 : length;
    }
    EXPECT_NEAR(outline, 2 * (10 + 4), 0.01f);
}

TEST(Shade, FallsBehindAWallAndNotBeforeOrBesideIt) {
    Mesh wall = Wall(1);
    // The patch is written by hand, covering all six indices with a box wider than the wall
    // itself.
    wall.Patches = {{0, 6, {Vec3(-8), Vec3(8)}}};
    const ShadeMap map(std::vector<ShadeMap::Caster>{{&wall}}, std::vector<ShadeMap::Light>{{{0, 2, -3}, 12}});
    const std::vector<glm::u8vec4> pixels = map.Pixels();
    const auto at = [&](float x, float z) {
        const Vec4 transform = map.Transform();
        // The transform scales by x and y and shifts by z and w into the range 0 to 1, which SIZE
        // turns into a cell.
        const glm::ivec2 cell((Vec2(x, z) * Vec2(transform) + Vec2(transform.z, transform.w)) * Vec2(ShadeMap::SIZE));
        return pixels.at(static_cast<std::size_t>(cell.y * ShadeMap::SIZE + cell.x));
    };

    // The line from the light to the floor at (0, 3) passes z = 0 at height 1 and x = 0, inside
    // the wall. The one to (5, 3) passes at x = 2.5, beyond the wall's end at 1, and stays bright.
    EXPECT_LT(at(0, 3).r, 60);
    EXPECT_LT(at(0, 3).g, 60);
    EXPECT_GT(at(0, -1.5f).r, 240);
    EXPECT_GT(at(5, 3).r, 240);
    EXPECT_LT(at(0, -0.2f).b, at(0, -2).b) << "the floor darkens at the wall's foot";
}

} // namespace
