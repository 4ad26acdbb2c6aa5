#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "state/GameGlobals.h"

class EnvironmentDungeonRoom;
class MeshRenderer;
class RoomTheme;

/// Builds one dungeon room from an area's pieces, at the world's origin, and removes itself when it is done.
class RoomGenerator : public Component {
public:
    using Pieces = std::vector<Template<>>;

    float TileSize = 2.5f;
    GameGlobals::RoomSizes RoomSize = GameGlobals::RoomSizes::Small;
    bool IsTall = false;
    bool IsBossRoom = false;
    bool IsLevelExit = false;
    bool IsAreaExit = false;
    bool HasSkybox = false;

    /// These two are baked, and destroyed with all that is under them.
    Ref<Node> RoomBaseContainer;
    Ref<Node> RoomCenterContainer;

    Pieces GeneratorSectionWalls_Small_No_Exit;
    Pieces GeneratorSectionWalls_Small_Exit;
    Pieces GeneratorSectionWalls_Medium_No_Exit;
    Pieces GeneratorSectionWalls_Medium_Exit;
    Pieces RoomCenterMediumPrefabs;
    Pieces RoomCenterSmallPrefabs;
    Pieces RoomCenterLevelExitPrefabs;
    Pieces FloorTilePrefabs;
    Pieces RoomExitPrefabs;
    Template<> RoomExitCeilingPrefab;
    Template<> InnerCeilingPrefab;

    Ref<Node> EffectsContainerObject;
    Ref<Node> SpawnPointsContainerObject;
    Ref<Node> PlayerSpawnPointsContainerObject;
    Ref<Node> RoomExitsContainerObject;
    Ref<Node> LightsContainerObject;
    Ref<Node> EnvironmentLootContainerObject;
    Ref<Node> TrapsContainerObject;
    Ref<Node> FloorContainerObject;
    Ref<Node> CeilingContainerObject;
    Ref<Node> NorthWallContainerObject;
    Ref<Node> SouthWallContainerObject;
    Ref<Node> EastWallContainerObject;
    Ref<Node> WestWallContainerObject;

    bool HasNorthGate = false;
    bool HasSouthGate = false;
    bool HasEastGate = false;
    bool HasWestGate = false;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Returns the finished room, which is on the same node.
    EnvironmentDungeonRoom& Generate();
    /// Returns the template that it chose.
    Template<> GenerateRoomCenter();
    void GenerateWall(World::Directions worldDirection, const RoomTheme* theme);
    void SaveSpecialObjects();
    /// Keeps one renderer out of the probes and shadows, as the bake does for what it makes.
    static void UpdateRenderer(MeshRenderer& renderer);

private:
    struct Side {
        bool HasGate;
        Node& Container;
        float Yaw;
    };

    Side SideAt(World::Directions direction) const;
    bool IsMedium() const { return RoomSize == GameGlobals::RoomSizes::Medium; }
    int Tiles() const { return static_cast<int>(RoomSize); }
    /// The x or z of a tile's centre. Tile `Tiles()` is the first beyond the wall.
    float TileCenter(int index) const;
    float CeilingLift() const;

    void GenerateInnerCeiling();
    Node& GenerateSection(const Side& side, const RoomTheme* theme) const;
    void GenerateExit(World::Directions direction, const Side& side, const RoomTheme* theme) const;
    void GenerateDoorwayFloor(const Side& side) const;
    void PrepareRoom();
    void Bake();

    Ref<EnvironmentDungeonRoom> _room;
    float _centerYaw = 0;
};
