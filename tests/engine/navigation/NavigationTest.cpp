/*
 * Checks paths over a walled floor, and then movers that follow such paths. The room is spawned
 * anew for each test, with its gate hidden. Walker adds a mover with a target node of its own, and
 * Gap tells how far it still has to go.
 */
#include "engine/navigation/PathGrid.h"
#include "engine/navigation/PathMover.h"
#include "engine/physics/CharacterMover.h"
#include "support/EngineTest.h"

namespace {

/// A floor, and a wall across it with one gap at its east end.
class NavigationTest : public EngineTest {
protected:
    // The wall spans x from -10 to 8 and the floor ends at 10, so the gap is 2 wide. The gate,
    // centred at 9, fills it exactly once shown.
    Node& Room = Spawn(R"(
        components: {PathGrid: {}}
        children:
          Floor: {layer: Walkable, components: {BoxCollider: {Center: [0, -0.5, 0], Size: [20, 1, 20]}}}
          Wall: {layer: TerrainObstacle, components: {BoxCollider: {Center: [-1, 1, 0], Size: [18, 2, 0.2]}}}
          Gate: {active: false, layer: Default, components: {BoxCollider: {Center: [9, 1, 0], Size: [2, 2, 0.2]}}})");
    PathGrid& Grid = Room.Require<PathGrid>();

    static PathMover& Walker(Vec3 from, Vec3 to) {
        Node& node =
            Spawn("{layer: Enemy, components: {CharacterMover: {Radius: 0.4, StandsOnNode: true}, PathMover: {}}}");
        node.SetPosition(from);
        Node& target = Node::Create("Target");
        target.SetPosition(to);
        node.Require<PathMover>().SetTarget(&target);
        return node.Require<PathMover>();
    }

    static float Gap(const PathMover& mover) {
        return glm::length(Flat(mover.GetNode().Position() - mover.Target()->Position()));
    }
};

TEST_F(NavigationTest, PathsAreStraightGoRoundWallsAndFollowARescan) {
    // A clear way has the goal as its single corner; the start is not listed.
    EXPECT_THAT(Grid.FindPath({-5, 0, 2}, {4, 0, 7}).Corners, testing::ElementsAre(Vec3(4, 0, 7)));

    const Vec3 south(0, 0, -3);
    const Path round = Grid.FindPath(south, {0, 0, 3});
    EXPECT_TRUE(round.IsComplete);
    // Touching the wall's end at x = 8 would take 2 * sqrt(8 * 8 + 3 * 3), about 17.1. The path is
    // longer because it keeps clear of the wall.
    EXPECT_NEAR(round.LengthFrom(south), 18.7f, 0.7f);

    Room.Find("Gate")->SetActive(true);
    Grid.Scan();
    const Path cutOff = Grid.FindPath(south, {0, 0, 3});
    EXPECT_FALSE(cutOff.IsComplete);
    // With no way through, the path leads to a point just south of the wall, whose face is at z =
    // -0.1.
    EXPECT_LT(glm::distance(cutOff.Corners.back(), Vec3(0, 0, -0.6f)), 0.3f);
}

TEST_F(NavigationTest, AMoverWalksRoundTheWallAndStopsAtItsDistance) {
    PathMover& mover = Walker({0, 0, -3}, {0, 0, 3});
    mover.StoppingDistance = 2;
    mover.CanMove = false;
    RunFor(1);
    EXPECT_NEAR(Gap(mover), 6, 0.001f);
    mover.CanMove = true;
    RunFor(8);
    EXPECT_NEAR(Gap(mover), 1.8f, 0.2f);
}

TEST_F(NavigationTest, TwoMoversThatMeetHeadOnPassEachOther) {
    // Both walk the same line in opposite directions and would meet at x = 0, so one or both must
    // give way to arrive.
    PathMover& one = Walker({-4, 0, 5}, {4, 0, 5});
    PathMover& other = Walker({4, 0, 5}, {-4, 0, 5});
    RunFor(5);
    EXPECT_LT(Gap(one), 0.1f);
    EXPECT_LT(Gap(other), 0.1f);
}

} // namespace
