/*
 * Builds the rooms of each area from their plans and checks them as a player would meet them:
 * whether places can be walked to, and whether the walls are closed to the eye. ForEachRoom drives
 * both tests by seeding, building and scanning a room, handing it to the check and destroying it
 * before the next. The path grid is shared by all rooms of a test, so its content is valid only
 * for the room being checked.
 */
#include "engine/navigation/PathGrid.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/RoomPlans.h"
#include "props/LootContainer.h"
#include "support/EngineTest.h"
#include "world/dungeon/LevelExit.h"
#include "world/dungeon/RoomExit.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/GeneratorSectionManager.h"
#include "world/rooms/Markers.h"
#include "world/rooms/RoomGenerator.h"

namespace {

constexpr int ROOMS_OF_EACH_CENTER = 6;
/// One more than the most enemies that a room can hold.
constexpr std::size_t FEWEST_SPAWN_POINTS = 4;
constexpr float ARMS_REACH = 1.5f;

/// Every centre of an area, built several times with different doorways and furniture.
class RoomContent : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    RoomContent() : _grid(Spawn("components: {PathGrid: }").Require<PathGrid>()) { Spawn("extends: Services"); }

    // The seed runs on across the plans and is set before the build, so the number in the trace is
    // enough to get the same room again.
    void ForEachRoom(int roomsOfEachCenter, const std::function<void(EnvironmentDungeonRoom&)>& check) {
        int seed = 0;
        for (playtest::RoomPlan plan : playtest::RoomPlansOf(GetParam())) {
            for (int i = 0; i < roomsOfEachCenter; ++i) {
                Random::Seed(++seed);
                SCOPED_TRACE(plan.Center.Path() + " with seed " + std::to_string(seed));
                // Runs through 1 to 15 and is never 0, so each room has a doorway: seed 1 gives 2,
                // seed 14 gives 15 and seed 15 gives 1. The plan is a copy, so the change stays in
                // this loop.
                plan.Gates = 1 + seed % 15;
                EnvironmentDungeonRoom& room = plan.Build();
                room.IsLevelExit = plan.IsExit;
                room.HasSkybox = plan.Generator->HasSkybox;
                _grid.Scan();
                check(room);
                // No frame passes between rooms, so the removal must be immediate, or the next
                // scan and its rays would meet this room as well.
                room.GetNode().DestroyNow();
            }
        }
    }

    // Without slack the path must be complete and the goal itself open. With slack the path may
    // stop short, as long as its last corner is near enough: for loot, 1.4 away passes and 1.6
    // fails.
    void ExpectWay(const Vec3& from, const Component& to, float slack = 0) {
        const Vec3 goal = Flat(to.GetNode().Position());
        const Path path = _grid.FindPath(from, goal);
        const bool arrives = slack == 0 ? path.IsComplete && _grid.IsOpen(goal)
                                        : !path.Corners.empty() && glm::distance(path.Corners.back(), goal) <= slack;
        EXPECT_TRUE(arrives) << to.GetNode().Path() << " at " << goal.x << ", " << goal.z;
    }

    PathGrid& _grid;
};

TEST_P(RoomContent, EverythingCanBeWalkedToAndNothingLeadsOutside) {
    ForEachRoom(ROOMS_OF_EACH_CENTER, [&](EnvironmentDungeonRoom& room) {
        // A failed assertion leaves only this lambda, so the room is still destroyed and the next
        // one is tested. It also guards the call to front below.
        ASSERT_GE(room.EnemySpawnPoints.size(), FEWEST_SPAWN_POINTS);
        const Vec3 start = room.EnemySpawnPoints.front()->GetNode().Position();
        for (const auto& point : room.EnemySpawnPoints)
            ExpectWay(start, *point);
        for (const auto& exit : room.RoomExits)
            ExpectWay(start, *exit);
        for (const auto& container : room.EnvironmentLoot)
            ExpectWay(start, *container, ARMS_REACH);
        for (const auto& arrival : room.PlayerSpawnPoints) {
            ExpectWay(start, *arrival);
            const Node& point = arrival->GetNode();
            // The arrival must face its doorway: a ray that hits nothing within 10 units fails
            // just as one that hits within 1 does.
            const auto exit =
                Physics::Raycast(point.ToWorld(Axis::UP), point.Forward(), 10, LayerMask::Of({"Doorway"}));
            EXPECT_TRUE(exit && exit->Distance > 1) << "the hero must arrive well clear of the doorway's volume";
        }
        const LevelExit* portal = room.GetNode().GetComponentInChildren<LevelExit>();
        ASSERT_EQ(portal != nullptr, room.IsLevelExit);
        if (portal)
            ExpectWay(start, *portal);
        // Open ground out there is allowed, as long as no complete path leads to it.
        for (const Vec3& outside : {Vec3(14, 0, 14), Vec3(-14, 0, -14), Vec3(14, 0, -14), Vec3(-14, 0, 14)})
            EXPECT_FALSE(_grid.IsOpen(outside) && _grid.FindPath(start, outside).IsComplete);
    });
}

TEST_P(RoomContent, NoWallHasAGapToSeeThrough) {
    ForEachRoom(1, [&](EnvironmentDungeonRoom& room) {
        EXPECT_THAT(room.GetNode().GetComponentsInChildren<GeneratorSection>(), testing::IsEmpty());
        // The rays must meet what is drawn and not the room's ordinary colliders. Each mesh
        // therefore gets a collider of its own shape on a layer that the rays alone ask for.
        const Layer sight = Layer::Named("UI");
        for (MeshRenderer* renderer : room.GetNode().GetComponentsInChildren<MeshRenderer>()) {
            renderer->GetNode().SetLayer(sight);
            renderer->GetNode().AddComponent<MeshCollider>([&](MeshCollider& skin) { skin.Model = renderer->Model; });
        }
        const Vec3 eye = room.EnemySpawnPoints.front()->GetNode().Position() + Vec3(0.03f, 1.6f, 0.07f);
        // A room with a skybox is open above, so looking up would count the sky as a leak. Its
        // sweep stops after six rings, at a pitch of 4.5. Other rooms get 17 rings, up to -73.6,
        // with 212 rays in each.
        const float highestPitch = room.HasSkybox ? 3 : -80;
        int leaks = 0;
        for (float pitch = 40; pitch > highestPitch; pitch -= 7.1f) {
            for (float yaw = 0.3f; yaw < 360; yaw += 1.7f)
                leaks += !Physics::Raycast(eye, FromEuler({pitch, yaw, 0}) * Axis::FORWARD, 200, LayerMask::Of({"UI"}));
        }
        EXPECT_EQ(leaks, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Areas, RoomContent, testing::Values("A", "B", "C", "D", "E"));

} // namespace
