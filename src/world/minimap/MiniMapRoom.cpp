#include "world/minimap/MiniMapRoom.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "world/rooms/EnvironmentDungeonRoom.h"

namespace {

/// The pieces lie this far below the hero's floor, out of the way of the real room.
constexpr float DEPTH = -10;
/// A gizmo's scale per tile of size: its template is a square whose side this makes two units per tile.
constexpr float SCALE_PER_TILE = 12.5f;
constexpr int CORRIDOR_WIDTH = 2;

} // namespace

void MiniMapRoom::Describe(Fields& fields) {
    fields("LevelExitGizmoPrefab", LevelExitGizmoPrefab);
    fields("AreaExitGizmoPrefab", AreaExitGizmoPrefab);
    fields("MiniMapGizmoPrefab", MiniMapGizmoPrefab);
    fields("IsVisited", IsVisited);
    fields("MiniMapGizmoContainer", MiniMapGizmoContainer);
}

void MiniMapRoom::Generate(const EnvironmentDungeonRoom& room) {
    const int size = static_cast<int>(room.RoomSize);
    const float tile = room.TileSize;
    const Quat flat = FromEuler({90, 0, 0});
    GenerateMinimapGizmo(tile, size, size, {0, DEPTH, 0}, flat);
    GeneratePortalGizmo(room);

    // The strips reach from the square's edge to beyond the middle of the passage, where the next room's meet them.
    const int length = (static_cast<int>(UNITS_PER_CELL) - size) / 2 + 1;
    const auto reach = static_cast<float>(size + length);
    const struct {
        bool HasGate;
        Vec3 Position;
        float Yaw;
    } corridors[] = {
        {room.HasNorthGate, {0, DEPTH, reach}, 0},
        {room.HasSouthGate, {0, DEPTH, -reach}, 180},
        {room.HasEastGate, {reach, DEPTH, 0}, 90},
        {room.HasWestGate, {-reach, DEPTH, 0}, -90},
    };
    for (const auto& corridor : corridors) {
        if (corridor.HasGate)
            GenerateMinimapGizmo(tile, CORRIDOR_WIDTH, length, corridor.Position,
                                 FromEuler({0, corridor.Yaw, 0}) * flat);
    }
}

void MiniMapRoom::GenerateMinimapGizmo(float tileSize, int sizeX, int sizeY, const Vec3& position,
                                       const Quat& rotation) {
    Node& gizmo = MiniMapGizmoPrefab.Instantiate().GetNode();
    gizmo.SetParent(MiniMapGizmoContainer, Keep::Local);
    const float perUnit = SCALE_PER_TILE * tileSize;
    gizmo.SetLocalScale({static_cast<float>(sizeX) * perUnit, static_cast<float>(sizeY) * perUnit, 1});
    gizmo.SetLocalPosition(position);
    gizmo.SetLocalRotation(rotation);
}

void MiniMapRoom::GeneratePortalGizmo(const EnvironmentDungeonRoom& room) {
    for (const auto& [isWanted, prefab] :
         {std::pair{room.IsLevelExit, &LevelExitGizmoPrefab}, std::pair{room.IsAreaExit, &AreaExitGizmoPrefab}}) {
        if (isWanted)
            prefab->Instantiate().GetNode().SetParent(MiniMapGizmoContainer, Keep::World);
    }
}

void MiniMapRoom::Show() {
    MiniMapGizmoContainer->SetActive(true);
}

void MiniMapRoom::Hide() {
    MiniMapGizmoContainer->SetActive(false);
}
