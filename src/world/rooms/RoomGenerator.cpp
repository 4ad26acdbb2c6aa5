/*
 * Assembles a dungeon room from randomly picked pieces, then reduces it to baked meshes and
 * colliders. The centre is chosen first, because a theme on it can replace the area's walls and
 * doorways; the four sides follow, each built facing north and then turned. Once sections and
 * chance decor are in place, the markers are moved out of the containers that the bake destroys.
 * The room component on the same node receives the size and gates before the bake, and lights and
 * stocks itself after it. `OnCreate` must have run first, as it finds that component and draws the
 * yaw shared by the centre and the doorway floors.
 */
#include "world/rooms/RoomGenerator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "props/LootContainer.h"
#include "world/dungeon/LevelExit.h"
#include "world/dungeon/RoomExit.h"
#include "world/lights/LightMarkers.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/GeneratorSectionManager.h"
#include "world/rooms/Markers.h"
#include "world/rooms/RandomizableContainer.h"
#include "world/rooms/RoomTheme.h"
#include "world/rooms/SimpleMeshCombine.h"
#include "world/rooms/SpecialObjects.h"
#include "world/traps/Trap.h"

using GameGlobals::RandomListObject;

namespace {

constexpr float QUARTER_TURN = 90;
constexpr float TALL_CEILING_LIFT = 3;

// The position is in world space even though the piece gets a parent, so a parent's rotation at
// the time of the call does not shift where the piece lands.
Node& Place(const Template<>& piece, const Vec3& position, Node& parent, float yaw = 0) {
    return piece.Instantiate(position, AngleAxis(yaw, Axis::UP), &parent);
}

/// The theme's list if it has any, or else the area's own.
const RoomGenerator::Pieces& Themed(const RoomTheme* theme, RoomGenerator::Pieces RoomTheme::*list,
                                    const RoomGenerator::Pieces& own) {
    return theme && !(theme->*list).empty() ? theme->*list : own;
}

/// A list that this kind of room does not use may be empty.
Template<> PickIfAny(const RoomGenerator::Pieces& pieces) {
    // The blank template only suits a list that goes unused; the list for the kind of room being
    // built needs at least one entry.
    return pieces.empty() ? Template<>() : RandomListObject(pieces);
}

} // namespace

void RoomGenerator::Describe(Fields& fields) {
    fields("TileSize", TileSize);
    fields("RoomSize", RoomSize);
    fields("IsTall", IsTall);
    fields("IsBossRoom", IsBossRoom);
    fields("IsLevelExit", IsLevelExit);
    fields("IsAreaExit", IsAreaExit);
    fields("HasSkybox", HasSkybox);
    fields("RoomBaseContainer", RoomBaseContainer);
    fields("RoomCenterContainer", RoomCenterContainer);
    fields("GeneratorSectionWalls_Small_No_Exit", GeneratorSectionWalls_Small_No_Exit);
    fields("GeneratorSectionWalls_Small_Exit", GeneratorSectionWalls_Small_Exit);
    fields("GeneratorSectionWalls_Medium_No_Exit", GeneratorSectionWalls_Medium_No_Exit);
    fields("GeneratorSectionWalls_Medium_Exit", GeneratorSectionWalls_Medium_Exit);
    fields("RoomCenterMediumPrefabs", RoomCenterMediumPrefabs);
    fields("RoomCenterSmallPrefabs", RoomCenterSmallPrefabs);
    fields("RoomCenterLevelExitPrefabs", RoomCenterLevelExitPrefabs);
    fields("FloorTilePrefabs", FloorTilePrefabs);
    fields("RoomExitPrefabs", RoomExitPrefabs);
    fields("RoomExitCeilingPrefab", RoomExitCeilingPrefab);
    fields("InnerCeilingPrefab", InnerCeilingPrefab);
    fields("EffectsContainerObject", EffectsContainerObject);
    fields("SpawnPointsContainerObject", SpawnPointsContainerObject);
    fields("PlayerSpawnPointsContainerObject", PlayerSpawnPointsContainerObject);
    fields("RoomExitsContainerObject", RoomExitsContainerObject);
    fields("LightsContainerObject", LightsContainerObject);
    fields("EnvironmentLootContainerObject", EnvironmentLootContainerObject);
    fields("TrapsContainerObject", TrapsContainerObject);
    fields("FloorContainerObject", FloorContainerObject);
    fields("CeilingContainerObject", CeilingContainerObject);
    fields("NorthWallContainerObject", NorthWallContainerObject);
    fields("SouthWallContainerObject", SouthWallContainerObject);
    fields("EastWallContainerObject", EastWallContainerObject);
    fields("WestWallContainerObject", WestWallContainerObject);
    fields("HasNorthGate", HasNorthGate);
    fields("HasSouthGate", HasSouthGate);
    fields("HasEastGate", HasEastGate);
    fields("HasWestGate", HasWestGate);
}

// The yaw is 0, 90, 180 or 270 degrees, drawn once and kept so that the doorway floors can match
// the centre later.
void RoomGenerator::OnCreate() {
    _centerYaw = QUARTER_TURN * static_cast<float>(Random::Range(0, 4));
    _room = GetNode().Require<EnvironmentDungeonRoom>();
}

EnvironmentDungeonRoom& RoomGenerator::Generate() {
    using enum World::Directions;
    GenerateInnerCeiling();
    const RoomTheme* theme = GenerateRoomCenter().Root().GetComponent<RoomTheme>();
    for (const World::Directions direction : {North, South, East, West})
        GenerateWall(direction, theme);
    // The managers are listed before the loop starts, so one that appears while it runs is not
    // visited by it.
    for (GeneratorSectionManager* sections : GetNode().GetComponentsInChildren<GeneratorSectionManager>())
        sections->GenerateSections();
    // This waits for the sections, because only containers that stand at the time of the call are
    // randomized.
    RandomizableContainer::RandomizeAll(GetNode());
    // The markers have to leave before `Bake` destroys the base and centre containers with all
    // that is still under them.
    SaveSpecialObjects();
    PrepareRoom();
    Bake();
    GetNode().RemoveComponent(*this);
    // Lights and loot come after the bake, so nothing they create can end up in the combined
    // meshes.
    _room->GenerateLights();
    _room->GenerateLoot();
    return *_room;
}

// A pick is made from all three lists, whatever the kind of room. An exit outranks the size: a
// medium room that is a level exit takes its centre from the exit list. The result is returned by
// value because `chosen` refers to a local.
Template<> RoomGenerator::GenerateRoomCenter() {
    const Template<> small = PickIfAny(RoomCenterSmallPrefabs);
    const Template<> medium = PickIfAny(RoomCenterMediumPrefabs);
    const Template<> exit = PickIfAny(RoomCenterLevelExitPrefabs);
    const Template<>& chosen = IsLevelExit || IsAreaExit ? exit : IsMedium() ? medium : small;
    const Node& center = Place(chosen, Vec3(0), *RoomCenterContainer, _centerYaw);
    if (LevelExit* levelExit = center.GetComponentInChildren<LevelExit>())
        levelExit->SetUpExit(IsAreaExit);
    return chosen;
}

// Pieces are placed in world space as for the north side, so the container may be turned only
// after the last of them is in. Turning it earlier would leave later pieces at the north, facing
// the wrong way for this side.
void RoomGenerator::GenerateWall(World::Directions worldDirection, const RoomTheme* theme) {
    // Every side is built as the north side, and then turned into place.
    const Side side = SideAt(worldDirection);
    const Node& section = GenerateSection(side, theme);
    if (side.HasGate) {
        if (GeneratorSectionManager* sections = section.GetComponent<GeneratorSectionManager>())
            sections->GenerateSections();
        GenerateExit(worldDirection, side, theme);
        GenerateDoorwayFloor(side);
    }
    // The side's yaw replaces the container's own instead of being added to it, while the tilt
    // about x and z is kept.
    const Vec3 tilt = ToEuler(side.Container.Rotation());
    side.Container.SetRotation(FromEuler({tilt.x, side.Yaw, tilt.z}));
}

// The target containers must lie outside the base and centre containers, or the markers would be
// destroyed with them after all.
void RoomGenerator::SaveSpecialObjects() {
    const Node& root = GetNode();
    MoveSpecialObjects<Trap>(root, *TrapsContainerObject);
    MoveSpecialObjects<TorchLight>(root, *LightsContainerObject);
    MoveSpecialObjects<CandleLight>(root, *LightsContainerObject);
    MoveSpecialObjects<EnemySpawnPoint>(root, *SpawnPointsContainerObject);
    MoveSpecialObjects<PlayerSpawnPoint>(root, *PlayerSpawnPointsContainerObject);
    MoveSpecialObjects<RoomExit>(root, *RoomExitsContainerObject);
    MoveSpecialObjects<EnvironmentEffect>(root, *EffectsContainerObject);
    MoveSpecialObjects<LootContainer>(root, *EnvironmentLootContainerObject);
}

// The yaw is the turn from north to the side in question: 90 for east, 180 for south and -90 for
// west. North is the default and needs no turn.
RoomGenerator::Side RoomGenerator::SideAt(World::Directions direction) const {
    switch (direction) {
    case World::Directions::South: return {HasSouthGate, *SouthWallContainerObject, 2 * QUARTER_TURN};
    case World::Directions::East: return {HasEastGate, *EastWallContainerObject, QUARTER_TURN};
    case World::Directions::West: return {HasWestGate, *WestWallContainerObject, -QUARTER_TURN};
    default: return {HasNorthGate, *NorthWallContainerObject, 0};
    }
}

// Tiles are laid out evenly about the origin. With 4 tiles of 2.5, index 0 gives 2.5 * (0 + 0.5 -
// 2) = -3.75, index 3 gives 3.75, and index 4, just beyond the wall, gives 6.25.
float RoomGenerator::TileCenter(int index) const {
    return TileSize * (static_cast<float>(index) + 0.5f - static_cast<float>(Tiles()) / 2);
}

float RoomGenerator::CeilingLift() const {
    return IsTall ? TALL_CEILING_LIFT : 0;
}

void RoomGenerator::GenerateInnerCeiling() {
    if (!InnerCeilingPrefab)
        return;
    // The outer ring of tiles is left out. A room 4 tiles wide gets columns and rows 1 and 2, so 4
    // pieces, and one of 2 tiles or fewer gets none.
    for (int column = 1; column < Tiles() - 1; ++column) {
        for (int row = 1; row < Tiles() - 1; ++row)
            Place(InnerCeilingPrefab, {TileCenter(column), CeilingLift(), TileCenter(row)}, *CeilingContainerObject);
    }
}

// The section starts at the first tile of the northmost row, which is (-3.75, 0, 3.75) for 4 tiles
// of 2.5. A theme has no separate lists by size, so its sections stand in for small and medium
// rooms alike.
Node& RoomGenerator::GenerateSection(const Side& side, const RoomTheme* theme) const {
    const Pieces& open = IsMedium() ? GeneratorSectionWalls_Medium_Exit : GeneratorSectionWalls_Small_Exit;
    const Pieces& closed = IsMedium() ? GeneratorSectionWalls_Medium_No_Exit : GeneratorSectionWalls_Small_No_Exit;
    const Pieces& sections = side.HasGate ? Themed(theme, &RoomTheme::GeneratorSectionWalls_Exit, open)
                                          : Themed(theme, &RoomTheme::GeneratorSectionWalls_No_Exit, closed);
    return Place(RandomListObject(sections), {TileCenter(0), 0, TileCenter(Tiles() - 1)}, side.Container);
}

// The doorway stands in the middle of the side, one tile row beyond the wall. Its template must
// contain both a RoomExit and a PlayerSpawnPoint, as both are written to without a check.
void RoomGenerator::GenerateExit(World::Directions direction, const Side& side, const RoomTheme* theme) const {
    const float beyondWall = TileCenter(Tiles());
    const Template<>& doorway = RandomListObject(Themed(theme, &RoomTheme::RoomExits, RoomExitPrefabs));
    const Node& copy = Place(doorway, {0, 0, beyondWall}, side.Container);
    if (RoomExitCeilingPrefab)
        Place(RoomExitCeilingPrefab, {0, CeilingLift(), beyondWall}, side.Container);
    const Ref<RoomExit> exit = copy.GetComponentInChildren<RoomExit>(Search::All);
    const Ref<PlayerSpawnPoint> arrival = copy.GetComponentInChildren<PlayerSpawnPoint>(Search::All);
    // The true direction is stored, not north, although the piece still stands on the north side
    // at this point.
    exit->ExitDirection = direction;
    arrival->SpawnPointDirection = direction;
}

// Lays a patch of two by two tiles past the wall: with 4 tiles of 2.5, x is -1.25 and 1.25, and z
// is 6.25 and 8.75. The side's yaw is taken off beforehand and comes back when the container
// turns: for a centre at 180 on the east side, a tile is placed at 90 and ends at 180.
void RoomGenerator::GenerateDoorwayFloor(const Side& side) const {
    if (FloorTilePrefabs.empty())
        return;
    // Once the side has turned, the tiles lie the way the centre's floor does.
    for (const float x : {-TileSize / 2, TileSize / 2}) {
        for (const int row : {Tiles(), Tiles() + 1})
            Place(RandomListObject(FloorTilePrefabs), {x, 0, TileCenter(row)}, side.Container, _centerYaw - side.Yaw);
    }
}

// The room's own preparation comes last, so that it can rely on the size and gates copied here.
void RoomGenerator::PrepareRoom() {
    _room->RoomSize = RoomSize;
    _room->TileSize = TileSize;
    _room->HasNorthGate = HasNorthGate;
    _room->HasSouthGate = HasSouthGate;
    _room->HasEastGate = HasEastGate;
    _room->HasWestGate = HasWestGate;
    _room->PrepareRoom();
}

// Meshes are combined from the base and centre only, while colliders are also gathered from the
// floor and ceiling containers, which this method does not destroy itself. Both steps read the
// original nodes, so destruction has to follow them.
void RoomGenerator::Bake() {
    SimpleMeshCombine& baker = GetNode().Require<SimpleMeshCombine>();
    baker.CombineMeshes_Materials(*RoomBaseContainer);
    baker.CombineMeshes_Materials(*RoomCenterContainer);
    baker.CombineColliders({FloorContainerObject, CeilingContainerObject, RoomBaseContainer, RoomCenterContainer});
    baker.UpdateRenderers();
    RoomBaseContainer->DestroyNow();
    RoomCenterContainer->DestroyNow();
    GetNode().RemoveComponent(baker);
}

void RoomGenerator::UpdateRenderer(MeshRenderer& renderer) {
    renderer.IsScenery = true;
}
