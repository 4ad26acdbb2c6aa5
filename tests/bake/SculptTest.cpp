/*
 * Sculpts variations of one small walking figure and checks its mesh, bone weights, texture, walk
 * and GLB encoding. Each test lays its changes over the shared document with Make and measures the
 * finished model, so the tests do not depend on the order of vertices or triangles that the
 * sculptor chooses. JointAt gives the place of a bone at a moment of the walk.
 */
#include "bake/model/Glb.h"
#include "bake/model/Pose.h"
#include "bake/sculpt/Document.h"
#include "bake/sculpt/SculptBaker.h"
#include "engine/core/Errors.h"

#include <gmock/gmock.h>

#include <map>

namespace bake {
namespace {

// Only the right leg is written down, yet the gait also names FootL, which comes from mirroring.
// Added up from the hips, the thigh starts at height 1, the knee is at 0.55 and the foot at 0.1.
constexpr const char* WALKER = R"(
triangles: 400
texture: 0
bones:
  Hips: {at: [0, 1, 0]}
  ThighR: {from: Hips, at: [.2, 0, 0]}
  ShinR: {from: ThighR, at: [0, -.45, .05]}
  FootR: {from: ShinR, at: [0, -.45, -.05]}
palette: {red: {color: '#ff0000'}, blue: {color: '#0000ff'}}
pieces:
  Legs: {paint: red, limb: [[ThighR, .1], [ShinR, .1], [FootR, .1]], mirror: true}
clips:
  Walk: {length: 1, loop: true, pose: {Foot: {step: 0}}, gait: {feet: {FootR: 0, FootL: .5}, stride: .6}, events: {Step: .5}}
)";

Sculpture Make(const std::string& changes) {
    DataNode document = DataNode::Parse(WALKER, "Walker");
    // The changes are parsed under a name of their own, so an error can point at them and not at
    // the walker.
    sculpt::Overlay(document, DataNode::Parse(changes, "Changes"));
    return Sculpt(document, "Hide");
}

Vec3 JointAt(const Model& model, const std::string& bone, float time) {
    // Column 3 of a bone's matrix holds its position.
    return BoneMatrices(model.Bones, SampleClip(model.Clips[0], time))[FindBone(model.Bones, bone)][3];
}

TEST(Sculpt, ACarvedBallIsClosedFacesOutwardsAndKeepsItsVolume) {
    const Model model =
        Make("pieces: {Legs: {paint: red, shapes: [{ball: 1}, {box: 1.5, at: [1.5, 0, 0], round: 0, carve: true}]}}")
            .Body;
    const Primitive& mesh = model.Primitives[0];
    float volume = 0;
    Vec3 facing(0);
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto corner = [&](int which) { return mesh.Vertices[mesh.Indices[first + which]].Position; };
        // Each triangle spans a tetrahedron with the origin, and the signed volumes add up to that
        // of the body when the surface is closed and faces outwards. A surface turned inside out
        // would give a negative sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        facing += glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    }
    // The box reaches from x = 0 to 3 and cuts away half of the ball, whose whole volume is 4 * PI
    // / 3.
    EXPECT_NEAR(volume, 2 * PI / 3, 0.08f);
    // The area vectors of a closed surface cancel out; a hole would leave a remainder.
    EXPECT_LT(glm::length(facing), 1e-3f);
    EXPECT_LT(model.TriangleCount(), 500u);
}

TEST(Sculpt, AMirroredLimbMovesWithTheBonesOfItsOwnSide) {
    const Model model = Make("{}").Body;
    for (const Vertex& vertex : model.Primitives[0].Vertices) {
        const std::string side = vertex.Position.x > 0 ? "R" : "L";
        EXPECT_NEAR(glm::dot(vertex.Weights, Vec4(1)), 1, 1e-4f);
        // Within 0.1 of the knee the two bones share the vertices, so either may come first.
        // Elsewhere the side and the height decide: a vertex at x = 0.2 and y = 0.3 belongs to
        // ShinR.
        if (std::abs(vertex.Position.y - 0.55f) > 0.1f)
            EXPECT_EQ(model.Bones[vertex.Joints[0]].Name, (vertex.Position.y > 0.55f ? "Thigh" : "Shin") + side);
    }
}

TEST(Sculpt, EveryTriangleFindsItsOwnPaintInTheTexture) {
    const Sculpture sculpture = Make(R"({texture: 256, pieces: {Ball: {paint: blue, ball: .2, at: [0, 1.5, 0]}}})");
    const Primitive& mesh = sculpture.Body.Primitives[0];
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto corner = [&](int which) { return mesh.Vertices[mesh.Indices[first + which]]; };
        // The middle of the triangle is sampled, away from its edges, where a neighbouring paint
        // could mix in.
        const glm::ivec2 texel = (corner(0).Uv + corner(1).Uv + corner(2).Uv) / 3.0f * 256.0f;
        const Color color = sculpture.Colors.At(texel.x, texel.y);
        // The ball covers heights 1.3 to 1.7 and the legs end near 1.1, so 1.2 tells blue from
        // red.
        EXPECT_EQ(color.b > color.r, corner(0).Position.y > 1.2f);
    }
}

TEST(Clips, APlantedFootStandsStillWhileTheBodyTravelsAtTheClipsSpeed) {
    const Model model = Make("scale: 2").Body;
    const auto onGround = [&](float time) {
        // The clip walks on the spot, so the planted foot slides back. Adding the distance
        // travelled must bring it back to one place, also at double scale, where the speed has to
        // grow with the body.
        return JointAt(model, "FootR", time) + Axis::FORWARD * model.Clips[0].Speed * time;
    };
    for (const float time : {0.1f, 0.25f, 0.4f, 0.55f})
        EXPECT_LT(glm::distance(onGround(time), onGround(0)), 0.01f) << time;
    // By 0.8 the foot is in its swing and must be off the ground; otherwise a foot that never
    // lifts would pass.
    EXPECT_GT(onGround(0.8f).y, onGround(0).y + 0.1f);
}

TEST(Glb, AModelComesBackWithItsBonesClipsAndEvents) {
    const Model model = Make("{}").Body;
    const Model copy = DecodeGlb(EncodeGlb(model));
    EXPECT_EQ(copy.Primitives[0].Indices, model.Primitives[0].Indices);
    EXPECT_EQ(copy.Primitives[0].Vertices[7].Position, model.Primitives[0].Vertices[7].Position);
    // The pose may differ by rounding, while the event's time and the speed must come back
    // exactly.
    EXPECT_LT(glm::distance(JointAt(copy, "FootL", 0.3f), JointAt(model, "FootL", 0.3f)), 1e-5f);
    EXPECT_EQ(copy.Clips[0].Events.at(0).Time, 0.5f);
    EXPECT_EQ(copy.Clips[0].Speed, model.Clips[0].Speed);
}

TEST(Sculpt, ASlipOfThePenIsNamedWithItsPlace) {
    // Each change is paired with words its error must contain. The last one asks Hips to reach,
    // but Hips is the root and has no bones above it to bend.
    const std::map<std::string, std::string> faults = {
        {"pieces: {A: {paint: green, ball: 1}}", "no \"green\""},
        {"pieces: {A: {paint: red, ball: 1, on: Tail}}", "no bone"},
        {"{parts: {P: {use: P}}, pieces: {A: {use: P}}}", "uses itself"},
        {"clips: {Walk: Fly}", "no move"},
        {"clips: {Walk: {length: 1, pose: {Hips: {reach: 0}}}}", "two bones above"},
    };
    for (const auto& [changes, message] : faults) {
        using namespace testing;
        EXPECT_THAT([text = changes] { Make(text); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Changes:1"), HasSubstr(message))));
    }
}

} // namespace
} // namespace bake
