/*
 * Loads the town rooms and the arena scene and checks how their content is laid out. One suite
 * runs for each room name and tests the points where doors and level pickers put the hero against
 * their boxes. Another adds up the services of all three rooms, and the arena test looks for paths
 * from the enemy spawn points to the hero.
 */
#include "engine/navigation/PathGrid.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "props/Interactable.h"
#include "support/GameTest.h"
#include "world/arena/EnvironmentArenaManager.h"
#include "world/rooms/Markers.h"
#include "world/town/LevelPicker.h"
#include "world/town/TownDoor.h"

#include <set>

namespace {

constexpr float HERO_RADIUS = 0.4f;

/// Whether a hero standing there would already touch the volume.
bool Touches(const Vec3& feet, const BoxCollider& volume) {
    // Working in the node's local space allows for a turned box, and taking off Center puts its
    // middle at zero. Height is ignored. A box 2 wide reaches 1.4 on x, so feet at 1.3 touch it
    // and feet at exactly 1.4 do not.
    const Vec3 local = volume.GetNode().ToLocal(feet) - volume.Center;
    const Vec3 reach = volume.Size / 2.0f + Vec3(HERO_RADIUS, 0, HERO_RADIUS);
    return std::abs(local.x) < reach.x && std::abs(local.z) < reach.z;
}

bool StandsOnGround(const Vec3& point) {
    // The ray starts one unit up and is 2 long, so ground up to one unit above or below the point
    // is accepted.
    return Physics::Raycast(point + Axis::UP, -Axis::UP, 2, LayerMask::Of({"Walkable"})).has_value();
}

class TownContent : public EngineTest, public testing::WithParamInterface<const char*> {};

// A hero who arrives in a volume would be sent straight on, or asked again; one who arrives off the floor falls.
TEST_P(TownContent, ArrivalsStandOnTheFloorAndClearOfEveryVolume) {
    Node& room = Spawn(std::string("extends: Levels/Town/") + GetParam());
    std::vector<const BoxCollider*> volumes;
    std::vector<Vec3> arrivals;
    for (const TownDoor* door : room.GetComponentsInChildren<TownDoor>(Search::All)) {
        volumes.push_back(&door->GetNode().Require<BoxCollider>());
        arrivals.push_back(door->SpawnPoint->Position());
    }
    for (const LevelPicker* picker : room.GetComponentsInChildren<LevelPicker>(Search::All)) {
        volumes.push_back(&picker->GetNode().Require<BoxCollider>());
        arrivals.push_back(picker->DefaultPlayerPosition->Position());
    }
    // Without this, a room with no doors or pickers would pass, as the loops below would have
    // nothing to test.
    ASSERT_FALSE(arrivals.empty());
    for (const Vec3& arrival : arrivals) {
        EXPECT_TRUE(StandsOnGround(arrival)) << arrival.x << ", " << arrival.z;
        for (const BoxCollider* volume : volumes)
            EXPECT_FALSE(Touches(arrival, *volume))
                << volume->GetNode().Path() << " at " << arrival.x << ", " << arrival.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, TownContent, testing::Values("Hall", "Workshop", "Sanctum"));

class TownServices : public EngineTest {};

TEST_F(TownServices, EachServiceHasOneKeeperWhoGreetsAndTurns) {
    using Type = GameGlobals::InteractableTypes;
    // A multiset keeps duplicates, so a second shop in another room fails the comparison at the
    // end. Which room holds which service is left open.
    std::multiset<Type> types;
    for (const char* room : {"Hall", "Workshop", "Sanctum"}) {
        for (const Interactable* service :
             Spawn(std::string("extends: Levels/Town/") + room).GetComponentsInChildren<Interactable>(Search::All)) {
            types.insert(service->InteractableType);
            EXPECT_FALSE(service->IntearactionClips.IsEmpty()) << service->GetNode().Path();
            EXPECT_TRUE(service->RotateTowardsPlayer) << service->GetNode().Path();
            EXPECT_FALSE(service->InteractionMessage.empty()) << service->GetNode().Path();
        }
    }
    EXPECT_EQ(types, (std::multiset<Type>{Type::Shop, Type::Craft, Type::Stash, Type::Alchemy}));
}

using ArenaContent = GameTest;

TEST_F(ArenaContent, EveryEnemyCanComeToTheHero) {
    Scene::Load("ArenaScene");
    Step(2);
    const auto* arena = Scene::FindAll<EnvironmentArenaManager>().at(0);
    ASSERT_GE(arena->EnemySpawnPoints.size(), 3u);
    const Vec3 hero = arena->PlayerSpawnPoint->GetNode().Position();
    for (const auto& point : arena->EnemySpawnPoints) {
        const Vec3 spawn = point->GetNode().Position();
        EXPECT_TRUE(StandsOnGround(spawn));
        // A path that stops short of the hero is not enough, hence IsComplete.
        EXPECT_TRUE(arena->PathGrid->FindPath(spawn, hero).IsComplete) << point->GetNode().Path();
    }
}

} // namespace
