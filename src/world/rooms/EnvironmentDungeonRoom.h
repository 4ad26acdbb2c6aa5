#pragma once

#include "engine/scene/Template.h"
#include "state/GameGlobals.h"
#include "world/rooms/RoomFinisher.h"

class EnemySpawnPoint;
class PlayerSpawnPoint;
class RoomExit;

/// A built room of a dungeon level: what kind it is, and where its doorways, spawn points and enemies are.
class EnvironmentDungeonRoom : public RoomFinisher {
public:
    bool IsBossRoom = false;
    bool IsLevelExit = false;
    bool IsAreaExit = false;
    bool HasSkybox = false;
    GameGlobals::RoomSizes RoomSize = GameGlobals::RoomSizes::Small;
    float TileSize = 0;
    bool HasNorthGate = false;
    bool HasSouthGate = false;
    bool HasEastGate = false;
    bool HasWestGate = false;

    std::vector<Ref<RoomExit>> RoomExits;
    std::vector<Ref<PlayerSpawnPoint>> PlayerSpawnPoints;
    std::vector<Ref<EnemySpawnPoint>> EnemySpawnPoints;
    std::vector<Ref<Node>> Enemies;
    /// What it was built round.
    Template<> Center;

    /// Fills the lists of markers from what is under the room.
    void PrepareRoom();
};
