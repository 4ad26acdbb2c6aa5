#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "state/DungeonMap.h"
#include "state/GameGlobals.h"

#include <map>

class EnemyAI;
class EnemySpawnPoint;
class EnvironmentDungeonRoom;
class MiniMapGizmo;
class MiniMapRoom;
class RoomGenerator;
struct EnemyDTO;

/// Builds every room of a dungeon level at once, hidden, with its enemies and its piece of the minimap.
class EnvironmentDungeonLevelGenerator : public Component {
public:
    template <class T>
    using RoomGrid = std::vector<std::vector<Ref<T>>>;
    using SpawnPoints = std::vector<Ref<EnemySpawnPoint>>;

    Template<MiniMapRoom> MiniMapRoomPrefab;
    Ref<Node> RoomsContainer;
    /// Room navigation moves it, so that the room the hero is in lies at the origin of the minimap.
    Ref<Node> MiniMapContainer;
    Template<MiniMapGizmo> EnemyGizmoPrefab;

    DungeonMap Map;
    DungeonMap::MapPosition PlayerStartMapPosition;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void GenerateLevel();
    void HandleGates(RoomGenerator& generator, int y, int x) const;
    void GenerateEnemy(EnvironmentDungeonRoom& room, const EnemyDTO& enemy, const Template<EnemyAI>& prefab,
                       SpawnPoints& availableSpawnPoints) const;
    void GenerateMiniMap();

    /// By [row][column]; empty where the map has no room.
    const RoomGrid<EnvironmentDungeonRoom>& GeneratedRooms() const { return _generatedRooms; }
    const RoomGrid<MiniMapRoom>& MiniMapRoomsRooms() const { return _miniMapRooms; }

private:
    using EnemyPool = std::vector<std::shared_ptr<EnemyDTO>>;

    /// Groups drawn for ordinary rooms, one entry per enemy of the pool, so that a common group comes up often.
    struct EnemyDraw {
        EnemyPool Pool;
        std::vector<GameGlobals::EnemyDifficultyGroupDictionary> Groups;
        int EliteRooms = 0;
    };

    EnvironmentDungeonRoom& GenerateRoom(char code, int x, int y);
    void GenerateBoss(EnvironmentDungeonRoom& room, SpawnPoints& availableSpawnPoints) const;
    void GenerateRoomEnemies(EnvironmentDungeonRoom& room, EnemyDraw& draw, SpawnPoints& availableSpawnPoints);
    const Template<EnemyAI>* EnemyPrefab(const EnemyDTO& enemy);

    Template<RoomGenerator> _roomGenerator;
    Template<RoomGenerator> _bossRoomGenerator;
    std::map<std::string, Template<EnemyAI>> _enemyPrefabs;
    RoomGrid<EnvironmentDungeonRoom> _generatedRooms;
    RoomGrid<MiniMapRoom> _miniMapRooms;
};

/// Hands out enemy templates by model name. Kept for the designers' tools: play never uses it.
class EnvironmentEnemyGenerator : public Component {
public:
    std::vector<Template<>> GeneratedEnemyPrefabs;

    static Template<> GenerateEnemyPrefab(const std::string& enemyObject) {
        return Template<>("Enemies/" + enemyObject);
    }
};
