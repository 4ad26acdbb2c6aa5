/*
 * Collects a built room's doorways, spawn points, lights and loot from the nodes under it, so
 * those must exist before PrepareRoom runs.
 */
#include "world/rooms/EnvironmentDungeonRoom.h"

#include "props/LootContainer.h"
#include "world/dungeon/RoomExit.h"
#include "world/rooms/Markers.h"
#include "world/rooms/SpecialObjects.h"

void EnvironmentDungeonRoom::PrepareRoom() {
    GetSpecialObjects(GetNode(), RoomExits);
    GetSpecialObjects(GetNode(), PlayerSpawnPoints);
    GetSpecialObjects(GetNode(), EnemySpawnPoints);
    GatherLights(GetNode());
    GetSpecialObjects(GetNode(), EnvironmentLoot);
}
