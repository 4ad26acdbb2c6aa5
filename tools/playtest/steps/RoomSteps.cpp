/*
 * Builds each planned dungeon room whose name fits, and saves a picture of it. The step's
 * arguments are, in order, the plans, the folder for pictures, a prefix for room names and a yaw
 * in degrees or radians as AngleAxis takes it. A room gets a restarted driver, the game data,
 * random gates, a camera and time to settle before the picture is taken.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "playtest/Pictures.h"
#include "playtest/RoomPlans.h"
#include "playtest/steps/Steps.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/Markers.h"
#include "world/rooms/RoomGenerator.h"

#include <fmt/format.h>

namespace playtest {

namespace {

constexpr float EYE_HEIGHT = 1.7f;
constexpr double SECONDS_TO_SETTLE = 1;

/// From beside the first arrival point, across the room.
void SetUpCamera(const EnvironmentDungeonRoom& room, bool hasSkybox, float yaw) {
    constexpr Vec3 ASIDE{1.6f, EYE_HEIGHT, 0};
    Node& eye = Node::Create("Eye");
    eye.SetTag("PlayerCamera");
    eye.SetPosition(room.PlayerSpawnPoints.front()->GetNode().ToWorld(ASIDE));
    // Looks at the world's origin, raised to eye height. The yaw comes afterwards, as LookAt sets
    // the rotation it turns.
    eye.LookAt(Axis::UP * EYE_HEIGHT);
    eye.SetRotation(AngleAxis(yaw, Axis::UP) * eye.Rotation());
    eye.AddComponent<Camera>().Clear = hasSkybox ? Camera::Clears::Skybox : Camera::Clears::Color;
}

void PhotographRooms(Driver& driver, const Arguments& arguments) {
    for (RoomPlan plan : RoomPlansOf(arguments.Text(0))) {
        // Without a third argument the prefix is empty, and every plan passes.
        if (!plan.Center.Name().starts_with(arguments.Text(2, "")))
            continue;
        driver.Restart();
        Template<>("Services/GameDataManager").Instantiate(); // Room loot draws from the catalog.
        // Starting at 1 keeps the mask from being zero, so some gate is set; with 3 gates the
        // upper bound is 8.
        plan.Gates = static_cast<unsigned>(Random::Range(1, 1 << plan.Gates.size()));
        const EnvironmentDungeonRoom& room = plan.Build();
        SetUpCamera(room, plan.Generator->HasSkybox, static_cast<float>(arguments.Number(3, 0)));
        driver.Wait(SECONDS_TO_SETTLE);
        SavePicture(driver, arguments.Text(1) + "/" + plan.Center.Name() + ".png", Capture(driver));
        fmt::print("{}: {} triangles\n", plan.Center.Path(), TrianglesOf(room.GetNode()));
    }
}

} // namespace

void AddRoomSteps(Steps& steps) {
    steps["rooms"] = PhotographRooms;
}

} // namespace playtest
