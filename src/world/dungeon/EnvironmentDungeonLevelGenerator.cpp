/*
 * Turns the level's character map into rooms, fills them with enemies and mirrors them on the
 * minimap. OnCreate has to run first: it chooses the room templates by area and sizes both grids
 * from the map. GenerateLevel then goes through the map cell by cell, makes each room, gives it a
 * boss or a drawn group where the cell calls for one, and switches it off. The minimap comes last
 * because it reads the finished rooms. The map is asked by (x, y), but the grids are indexed
 * [y][x].
 */
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "world/minimap/MiniMapRoom.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/Markers.h"
#include "world/rooms/RoomGenerator.h"

namespace {

using Group = GameGlobals::EnemyDifficultyGroupDictionary;
using GameGlobals::RoomSizes;

constexpr float TILE_SIZE = 2.5f;
/// The third room of elite enemies in a level takes one entry of their group out of the draw.
constexpr int ELITE_ROOMS_BEFORE_FEWER = 3;
/// The first levels of the first area hold one enemy to a room, and its fourth a little fewer.
constexpr int GENTLE_LEVELS = 3;
constexpr int EASED_LEVEL = 4;
constexpr int EASED_MAX_SPAWN = 2;

/// "A" for areas 1 and 6, "B" for 2 and 7, and so on: an area on Hard looks as it does on Normal.
std::string ArtLetter(int area) {
    constexpr int AREAS_PER_DIFFICULTY = 5;
    // Areas outside 1 to 10 fall back to the first look, so OnCreate only ever asks for the
    // folders A to E.
    if (area < 1 || area > 2 * AREAS_PER_DIFFICULTY)
        return "A";
    return std::string(1, static_cast<char>('A' + (area - 1) % AREAS_PER_DIFFICULTY));
}

// Takes a null mover for a template without one; the enemy then stands on the ground point itself.
Vec3 StandingPoint(const Node& point, const CharacterMover* mover) {
    return GameGlobals::GetGroundPosition(point.Position()) + Axis::UP * (mover ? mover->SkinWidth : 0);
}

const EnemyDifficultyGroupDTO* FindGroup(Group id) {
    for (const auto& group : GameGlobalData::EnemyDifficultyGroups) {
        if (group->ID == id)
            return group.get();
    }
    return nullptr;
}

/// At most this many enemies of that group in an ordinary room of the present level.
int MaxSpawn(const EnemyDifficultyGroupDTO& group) {
    const int area = AdventureProgressManager::CurrentArea;
    const int level = AdventureProgressManager::CurrentLevel;
    if (area == 1 && level <= GENTLE_LEVELS)
        return 1;
    // At level 4 a maximum of 4 becomes 3 and 3 becomes 2, while 2 and 1 stay, so the cut never
    // goes below 2.
    if (area == 1 && level == EASED_LEVEL && group.MaxSpawn > EASED_MAX_SPAWN)
        return group.MaxSpawn - 1;
    return group.MaxSpawn;
}

// Removes what it returns, so no two enemies of a room get the same point. The list must not be
// empty, as there would be no valid index to draw.
template <class T>
T TakeAny(std::vector<T>& list) {
    const auto index = Random::Range(0, static_cast<int>(list.size()));
    T taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}

} // namespace

void EnvironmentDungeonLevelGenerator::Describe(Fields& fields) {
    fields("MiniMapRoomPrefab", MiniMapRoomPrefab);
    fields("RoomsContainer", RoomsContainer);
    fields("MiniMapContainer", MiniMapContainer);
    fields("EnemyGizmoPrefab", EnemyGizmoPrefab);
}

void EnvironmentDungeonLevelGenerator::OnCreate() {
    const std::string letter = ArtLetter(AdventureProgressManager::CurrentArea);
    _roomGenerator = Template<RoomGenerator>("Levels/" + letter + "/RoomGenerator");
    _bossRoomGenerator = Template<RoomGenerator>("Levels/" + letter + "/BossRoomGenerator");
    Map = AdventureProgressManager::GetCurrentMap();
    // Every cell starts out empty and stays so where the map has no room; GenerateMiniMap relies
    // on that to skip it.
    _generatedRooms.assign(Map.SizeY(), std::vector<Ref<EnvironmentDungeonRoom>>(Map.SizeX()));
    _miniMapRooms.assign(Map.SizeY(), std::vector<Ref<MiniMapRoom>>(Map.SizeX()));
}

void EnvironmentDungeonLevelGenerator::GenerateLevel() {
    const int area = AdventureProgressManager::CurrentArea;
    const int level = AdventureProgressManager::CurrentLevel;
    // One draw serves the whole level, so the count of elite rooms carries over from room to room.
    EnemyDraw draw;
    for (const auto& enemy : GameGlobalData::Enemies) {
        // Bosses stay out of the draw; GenerateBoss looks up its own.
        if (enemy->Area == area && enemy->Level == level && enemy->EnemyDifficultyGroupID != Group::Boss) {
            draw.Pool.push_back(enemy);
            draw.Groups.push_back(enemy->EnemyDifficultyGroupID);
        }
    }

    for (int x = 0; x < Map.SizeX(); ++x) {
        for (int y = 0; y < Map.SizeY(); ++y) {
            const char code = Map.At(x, y);
            if (!Map.IsRoom(x, y))
                continue;
            EnvironmentDungeonRoom& room = GenerateRoom(code, x, y);
            // A copy, because placing enemies uses points up, while the room's own list must stay
            // whole for their patrols.
            SpawnPoints available = room.EnemySpawnPoints;
            if (code == DungeonMap::BOSS)
                GenerateBoss(room, available);
            else if (code != DungeonMap::START && code != DungeonMap::LEVEL_EXIT && code != DungeonMap::AREA_EXIT)
                GenerateRoomEnemies(room, draw, available);
            room.GetNode().SetActive(false);
        }
    }
    GenerateMiniMap();
}

EnvironmentDungeonRoom& EnvironmentDungeonLevelGenerator::GenerateRoom(char code, int x, int y) {
    RoomSizes size = RoomSizes::Small;
    // Range(1, 3) gives 1 or 2, so an ordinary room may be small or medium; start and exit rooms
    // stay small.
    if (code == DungeonMap::ROOM)
        size = Random::Range(1, 3) == 2 ? RoomSizes::Medium : RoomSizes::Small;
    else if (code == DungeonMap::BOSS)
        size = RoomSizes::Medium;
    // Set only here, so PlayerStartMapPosition means nothing until GenerateLevel has run.
    if (code == DungeonMap::START)
        PlayerStartMapPosition = {x, y};

    RoomGenerator& generator = (code == DungeonMap::BOSS ? _bossRoomGenerator : _roomGenerator).Instantiate();
    generator.TileSize = TILE_SIZE;
    generator.RoomSize = size;
    generator.IsLevelExit = code == DungeonMap::LEVEL_EXIT;
    generator.IsBossRoom = code == DungeonMap::BOSS;
    generator.IsAreaExit = code == DungeonMap::AREA_EXIT;
    // HandleGates takes y before x, the other way round from this method.
    HandleGates(generator, y, x);
    generator.GetNode().SetPosition({0, 0, 0});
    // The flags are read before Generate and put on the room from these copies, so nothing below
    // needs the generator once the room is made.
    const bool hasSkybox = generator.HasSkybox;
    const bool isLevelExit = generator.IsLevelExit;
    const bool isBossRoom = generator.IsBossRoom;
    const bool isAreaExit = generator.IsAreaExit;

    EnvironmentDungeonRoom& room = generator.Generate();
    room.IsLevelExit = isLevelExit;
    room.IsBossRoom = isBossRoom;
    room.IsAreaExit = isAreaExit;
    room.HasSkybox = hasSkybox;
    _generatedRooms[y][x] = room;
    room.GetNode().SetParent(RoomsContainer, Keep::World);
    return room;
}

// A side gets a gate only where the neighbouring cell is a passage; north is the row above, y - 1.
// For a room on the map's edge this asks for a cell just outside, such as x = -1, so At must have
// an answer there.
void EnvironmentDungeonLevelGenerator::HandleGates(RoomGenerator& generator, int y, int x) const {
    generator.HasNorthGate = Map.At(x, y - 1) == DungeonMap::PASSAGE;
    generator.HasSouthGate = Map.At(x, y + 1) == DungeonMap::PASSAGE;
    generator.HasWestGate = Map.At(x - 1, y) == DungeonMap::PASSAGE;
    generator.HasEastGate = Map.At(x + 1, y) == DungeonMap::PASSAGE;
}

// The boss is loaded for its one room, not kept with the others.
void EnvironmentDungeonLevelGenerator::GenerateBoss(EnvironmentDungeonRoom& room, SpawnPoints& available) const {
    const int area = AdventureProgressManager::CurrentArea;
    // Takes the area's first boss in catalog order, whatever its level, and stops there even if
    // its template is missing.
    for (const auto& enemy : GameGlobalData::Enemies) {
        if (enemy->Area != area || enemy->EnemyDifficultyGroupID != Group::Boss)
            continue;
        const Template<EnemyAI> prefab("Enemies/" + enemy->EnemyObject);
        if (Templates::Exists(prefab.Path()))
            GenerateEnemy(room, *enemy, prefab, available);
        else
            Log::Warning("no enemy \"{}\" for the boss room", enemy->EnemyObject);
        return;
    }
}

void EnvironmentDungeonLevelGenerator::GenerateRoomEnemies(EnvironmentDungeonRoom& room, EnemyDraw& draw,
                                                           SpawnPoints& available) {
    if (draw.Groups.empty())
        return;
    // The group is drawn first and its enemies afterwards, so a room never mixes groups.
    const Group drawn = draw.Groups.at(Random::Range(0, static_cast<int>(draw.Groups.size())));
    const EnemyDifficultyGroupDTO* group = FindGroup(drawn);
    if (!group)
        return;
    EnemyPool candidates;
    std::ranges::copy_if(draw.Pool, std::back_inserter(candidates),
                         [&](const auto& enemy) { return enemy->EnemyDifficultyGroupID == group->ID; });

    // The group was drawn from this very list, so find is sure to meet an elite entry to erase.
    // The test for equality makes this happen once a level; the pool itself keeps its elites, so
    // later rooms can still draw them while entries remain.
    if (group->ID == Group::Elite && ++draw.EliteRooms == ELITE_ROOMS_BEFORE_FEWER)
        draw.Groups.erase(std::ranges::find(draw.Groups, Group::Elite));

    // The 1 makes up for Range leaving out its upper bound: a group of 2 to 4 gives 2, 3 or 4
    // enemies, but only 2 or 3 in area 1, level 4.
    const int count = Random::Range(group->MinSpawn, MaxSpawn(*group) + 1);
    // A room with fewer spawn points than enemies takes as many as it has room for.
    for (int i = 0; i < count && !candidates.empty() && !available.empty(); ++i) {
        // Candidates are not used up, so the same enemy can come several times. One without a
        // template uses its turn and places nothing.
        const EnemyDTO& enemy = *candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
        if (const Template<EnemyAI>* prefab = EnemyPrefab(enemy))
            GenerateEnemy(room, enemy, *prefab, available);
    }
}

// Returns null for a missing template. That result is not cached, so each further draw of the
// enemy looks again and warns again. The pointer stays good as the cache grows, because std::map
// does not move its elements on insertion.
const Template<EnemyAI>* EnvironmentDungeonLevelGenerator::EnemyPrefab(const EnemyDTO& enemy) {
    const auto cached = _enemyPrefabs.find(enemy.EnemyObject);
    if (cached != _enemyPrefabs.end())
        return &cached->second;
    const Template<EnemyAI> prefab("Enemies/" + enemy.EnemyObject);
    if (!Templates::Exists(prefab.Path())) {
        Log::Warning("no enemy \"{}\" to place", enemy.EnemyObject);
        return nullptr;
    }
    return &_enemyPrefabs.emplace(enemy.EnemyObject, prefab).first->second;
}

void EnvironmentDungeonLevelGenerator::GenerateEnemy(EnvironmentDungeonRoom& room, const EnemyDTO& enemy,
                                                     const Template<EnemyAI>& prefab,
                                                     SpawnPoints& availableSpawnPoints) const {
    // With no point left the enemy is dropped without a word.
    if (availableSpawnPoints.empty())
        return;
    Node& point = TakeAny(availableSpawnPoints)->GetNode();
    const Vec3 position = StandingPoint(point, prefab.Root().GetComponent<CharacterMover>());
    EnemyAI& ai = prefab.Instantiate(position, Quat(1, 0, 0, 0));
    Node& body = ai.GetNode();

    if (EnemyGizmoPrefab) {
        Node& gizmo = EnemyGizmoPrefab.Instantiate(&body).GetNode();
        // Cancels the body's scale, which the gizmo would otherwise take on as its child.
        gizmo.SetLocalScale(gizmo.LocalScale() / body.LocalScale());
        ai.EnemyBase().EnemyGizmo = gizmo;
    }

    ai.PreviousPatrolPoint = point;
    ai.CurrentPatrolPoint = point;
    ai.SetUpEnemyParameters(enemy.Name, enemy.Damage, enemy.Health, enemy.ItemDropChance, enemy.EnemyDifficultyGroupID);
    room.Enemies.emplace_back(body);
    // The position was worked out in world space, so Keep::World holds the enemy on its point.
    body.SetParent(&room.GetNode(), Keep::World);

    ai.PatrolPoints.clear();
    // Uses the room's full list, not the shrinking one, so the enemy also patrols points where
    // others started.
    for (const auto& spawnPoint : room.EnemySpawnPoints)
        ai.PatrolPoints.emplace_back(spawnPoint->GetNode());
    body.SetActive(false);
}

void EnvironmentDungeonLevelGenerator::GenerateMiniMap() {
    for (int x = 0; x < Map.SizeX(); ++x) {
        for (int y = 0; y < Map.SizeY(); ++y) {
            const EnvironmentDungeonRoom* room = _generatedRooms[y][x];
            if (!room)
                continue;
            MiniMapRoom& miniMapRoom = MiniMapRoomPrefab.Instantiate();
            miniMapRoom.Generate(*room);
            Node& node = miniMapRoom.GetNode();
            // Columns run along x and rows against z: the room at x = 2, y = 3 stands 2 cells
            // along x and 3 cells back along z.
            node.SetPosition({MiniMapRoom::UNITS_PER_CELL * static_cast<float>(x), 0,
                              -MiniMapRoom::UNITS_PER_CELL * static_cast<float>(y)});
            node.SetParent(MiniMapContainer, Keep::World);
            miniMapRoom.Hide();
            _miniMapRooms[y][x] = miniMapRoom;
        }
    }
}
