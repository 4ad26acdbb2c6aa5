/*
 * Builds small rooms out of named test pieces and checks what the generators leave behind: walls,
 * gates, decor, lights, merged meshes and colliders. The fixture registers the pieces, and its
 * helpers spawn a node from text and run one stage of the work on it. The tests then look pieces
 * up by name and compare their number and position. Some tests call no generator and only step a
 * frame, because the component under test does its work by itself.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "props/LootContainer.h"
#include "support/EngineTest.h"
#include "world/dungeon/LevelExit.h"
#include "world/dungeon/RoomExit.h"
#include "world/rooms/ArenaGenerator.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/GeneratorSectionManager.h"
#include "world/rooms/Markers.h"
#include "world/rooms/RandomizableContainer.h"
#include "world/rooms/RoomGenerator.h"
#include "world/rooms/SimpleGenerator.h"
#include "world/rooms/SimpleMeshCombine.h"
#include "world/town/LevelPicker.h"
#include "world/town/TownDoor.h"
#include "world/town/TownRoom.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Compares within a thousandth of a unit, since positions come out of float transforms. The
// argument is dereferenced, so it must be a node that was found.
MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg->Position(), Vec3(x, y, z)) < 1e-3f;
}

// Matches the whole name, so a search for Door leaves out OwnDoor. The nodes come in the order of
// the walk, which the tests that use ElementsAre depend on.
std::vector<Node*> Named(const Node& root, std::string_view name) {
    std::vector<Node*> found;
    root.ForEach(Search::All, [&](Node& node) {
        if (node.Name() == name)
            found.push_back(&node);
    });
    return found;
}

/// Pieces that are effects outlive the bake, so that the tests can see where they were put.
class RoomBuilder : public EngineTest {
protected:
    // The names matter more than the contents, since a test tells from the name which list or
    // field a piece was taken from. OwnDoor, BigLight and HugeLight therefore only extend another
    // piece: they behave the same but can be told apart.
    RoomBuilder() {
        AddAsset("templates/Test/Pieces.set.yaml", R"(
Plain: {extends: Levels/Effect}
Gate: {extends: Levels/Effect}
Tile: {extends: Levels/Effect}
Roof: {extends: Levels/Effect}
Small: {extends: Levels/Effect}
Medium: {extends: Levels/Effect}
Door: {components: {RoomExit: , PlayerSpawnPoint: }}
OwnDoor: {extends: Test/Door}
Themed: {components: {RoomTheme: {RoomExits: Test/OwnDoor}}}
Portal: {extends: Levels/Effect, components: {LevelExit: {PortalGreen: ./Green, PortalRed: ./Red}}, children: {Green: , Red: }}
Jealous: {components: {WallDecor: {AllowProp: false}}}
Prop: {components: {RandomizablePrefab: {Size: Large}}}
Shelf: {extends: Levels/Spot, PlaceholderProbability: 1, PropPrefabs: Test/Prop}
Light: {components: {PointLight: }}
BigLight: {extends: Test/Light}
HugeLight: {extends: Test/Light}
)");
    }

    // Bare fields without braces, to be spliced into whichever component places the lights. Each
    // candle size has a different piece, so a mixed-up size shows in the name.
    static constexpr std::string_view FLAMES =
        "TorchFlameAndLightSourcePrefab: Test/Light, TorchFlameAndLightSourceLargePrefab: Test/BigLight, "
        "CandleFlamePrefab: Test/Plain, CandleFlameSmallPrefab: Test/Small, CandleFlameLargePrefab: Test/Medium, "
        "CandleLightSourcePrefab: Test/Light";

    // The settings are appended at column zero, so they are keys of the root node and not of the
    // RoomGenerator block above them. They must be unindented, with one key to a line, and may
    // also bring a children block. The generator is gone from the returned node, so a test has to
    // pass all its settings here.
    static Node& Build(const std::string& settings) {
        Node& root = Spawn(R"(
extends: Levels/Generator
components:
  RoomGenerator:
    GeneratorSectionWalls_Small_No_Exit: Test/Plain
    GeneratorSectionWalls_Medium_No_Exit: Test/Plain
    GeneratorSectionWalls_Small_Exit: Test/Gate
    GeneratorSectionWalls_Medium_Exit: Test/Gate
    RoomCenterSmallPrefabs: Test/Small
    RoomCenterMediumPrefabs: Test/Medium
    RoomCenterLevelExitPrefabs: Test/Portal
    FloorTilePrefabs: Test/Tile
    RoomExitPrefabs: Test/Door
    InnerCeilingPrefab: Test/Roof
)" + settings);
        root.Require<RoomGenerator>().Generate();
        return root;
    }

    // Takes the children as a YAML flow map with its own braces. Doubled braces in the format
    // string come out as single ones. Nothing but the markers is given to the room, so the lights
    // that the tests count come from them.
    static Node& Light(const std::string& markers) {
        Node& root =
            Spawn(fmt::format("{{components: {{EnvironmentDungeonRoom: {{{}}}}}, children: {}}}", FLAMES, markers));
        root.Require<EnvironmentDungeonRoom>().PrepareRoom();
        root.Require<EnvironmentDungeonRoom>().GenerateLights();
        return root;
    }

    // The fields join an open flow map, so they are written without outer braces and separated by
    // commas.
    static Node& Furnish(const std::string& fields) {
        Node& spot = Spawn("{extends: Levels/Spot, " + fields + "}");
        spot.Require<RandomizableContainer>().Randomize();
        return spot;
    }
};

TEST_F(RoomBuilder, AClosedRoomHasFourPlainWallsAndACeilingAndLeavesNoScaffolding) {
    const Node& room = Build("");
    EXPECT_THAT(Named(room, "Plain"),
                ElementsAre(IsAt(-6.25, 0, 6.25), IsAt(6.25, 0, -6.25), IsAt(6.25, 0, 6.25), IsAt(-6.25, 0, -6.25)));
    // Sixteen pieces make a square of 4 by 4. The medium room below has 36, or 6 by 6.
    EXPECT_THAT(Named(room, "Roof"), SizeIs(16));
    // Floor tiles belong to gateways, and this room has none.
    EXPECT_THAT(Named(room, "Tile"), IsEmpty());
    EXPECT_THAT(Named(room, "Small"), SizeIs(1));
    EXPECT_FALSE(room.Find("Base") || room.Find("Center") || room.GetComponent<RoomGenerator>() ||
                 room.GetComponent<SimpleMeshCombine>());
}

TEST_F(RoomBuilder, GatesGetAnExitAndAFloorThatLiesAsTheCentreDoes) {
    const Node& room = Build("RoomSize: Medium\nIsTall: true\nHasSouthGate: true\nHasEastGate: true");
    // South lies towards negative z and east towards positive x. The exits come in that order too,
    // which is why index 0 below is south and index 1 is east.
    EXPECT_THAT(Named(room, "Door"), ElementsAre(IsAt(0, 0, -11.25), IsAt(11.25, 0, 0)));
    EXPECT_THAT(Named(room, "Roof"), SizeIs(36));
    // With six pieces to a side centred on the room, a first one at -6.25 means a spacing of 2.5:
    // -6.25, -3.75, -1.25 and so on up to 6.25. The height of 3 belongs to the tall room.
    EXPECT_THAT(Named(room, "Roof").front(), IsAt(-6.25, 3, -6.25));
    EXPECT_THAT(Named(room, "Tile"), testing::Contains(IsAt(13.75, 0, 1.25)));
    // The heading is compared with that of the centre piece and not with a fixed one, so the test
    // holds whichever way the centre is turned.
    for (const Node* tile : Named(room, "Tile"))
        EXPECT_LT(AngleBetween(tile->Forward(), Named(room, "Medium").at(0)->Forward()), 1);

    // The generator is removed after the build, so its settings must have been handed to this
    // component, which stays.
    const auto& built = room.Require<EnvironmentDungeonRoom>();
    EXPECT_TRUE(built.HasEastGate && !built.HasWestGate && built.RoomSize == GameGlobals::RoomSizes::Medium);
    EXPECT_EQ(built.RoomExits.at(1)->ExitDirection, World::Directions::East);
    EXPECT_EQ(built.PlayerSpawnPoints.at(0)->SpawnPointDirection, World::Directions::South);
}

TEST_F(RoomBuilder, AnExitRoomShowsThePortalOfItsKindWhateverItsSize) {
    const Node& level = Build("RoomSize: Medium\nIsLevelExit: true");
    EXPECT_TRUE(level.Find("**/Green")->IsShown() && !level.Find("**/Red")->IsShown());
    const Node& area = Build("IsAreaExit: true");
    EXPECT_TRUE(!area.Find("**/Green")->IsShown() && area.Find("**/Red")->IsShown());
}

TEST_F(RoomBuilder, AThemeReplacesOnlyTheListsThatItFills) {
    // The theme sits on the centre piece and names only RoomExits. The door must therefore come
    // from the theme, while the gate wall still comes from the generator's own list.
    const Node& room = Build("RoomCenterSmallPrefabs: Test/Themed\nHasWestGate: true");
    EXPECT_THAT(Named(room, "OwnDoor"), ElementsAre(IsAt(-8.75, 0, 0)));
    EXPECT_THAT(Named(room, "Gate"), SizeIs(1));
}

TEST_F(RoomBuilder, PlaceholdersOfOneTypeGetTheSamePiece) {
    // One round could agree by luck. If the two bays drew separately with even odds, eight rounds
    // would all agree only once in 256 runs.
    for (int round = 0; round < 8; ++round) {
        Node& wall = Spawn(R"(
components: {GeneratorSectionManager: {SectionsData: [{Type: Wall_A, Prefabs: [Test/Plain, Test/Gate]}]}}
children: {Bay: {count: 2, extends: Levels/Bay, position: [$i, 0, 0]}, Pier: {extends: Levels/Pier}})");
        Step();
        // Two bays and a pier make three children, so the pieces have taken the place of the bays
        // and were not added beside them.
        ASSERT_EQ(wall.ChildCount(), 3);
        EXPECT_THAT(Named(wall, wall.Child(1).Name()), ElementsAre(IsAt(1, 0, 0), IsAt(2, 0, 0)));
    }
}

TEST_F(RoomBuilder, DecorMayBarPropsAndOnlyPropsAreFurnishedInTurn) {
    // With both probabilities at 1 the outcome depends on the rules alone and not on chance.
    const std::string always = "DecorProbability: 1, PlaceholderProbability: 1, ";
    EXPECT_THAT(Named(Furnish(always + "DecorPrefabs: Test/Jealous, PropPrefabs: Test/Prop"), "Prop"), IsEmpty());
    // A Shelf is itself a spot that can hold a Prop, and here it serves as both decor and prop.
    // Two shelves with a single Prop between them show that only one of the two was furnished.
    EXPECT_THAT(Named(Furnish(always + "DecorPrefabs: Test/Shelf, PropPrefabs: Test/Shelf"), "Prop"), SizeIs(1));
    EXPECT_THAT(Named(Furnish("PlaceholderProbability: 0, PropPrefabs: Test/Prop"), "Prop"), IsEmpty());
}

TEST_F(RoomBuilder, APropDropsToTheGroundAndTurnsAsItsSlotSaysForItsSize) {
    // The box is 2 high and centred on the origin, so its top is at 1. The slot hangs at 5, and
    // the prop must come down to 1.
    Spawn("{layer: Walkable, components: {BoxCollider: {Size: [9, 2, 9]}}}");
    std::set<int> yaws;
    for (int round = 0; round < 40; ++round) {
        const Node& spot =
            Furnish("PlaceholderProbability: 1, PropPrefabs: Test/Prop, children: {Slot: {position: [1, 5, "
                    "0], rotation: [0, 10, 0], LargePropRotationType: {RotationY: Fixed90}}}");
        EXPECT_THAT(spot.Find("Prop"), IsAt(1, 1, 0));
        // Rounding is needed because angles read back from a rotation are not exact, and the set
        // would otherwise hold near-duplicates.
        yaws.insert(RoundToInt(ToEuler(spot.Find("Prop")->Rotation()).y));
    }
    // The slot's own yaw of 10 plus quarter turns gives 10, 100, 190 and 280, and the last two
    // read back as -170 and -80. With even odds, 40 rounds miss one of the four about once in
    // 25,000 runs.
    EXPECT_THAT(yaws, ElementsAre(-170, -80, 10, 100));
}

TEST_F(RoomBuilder, TheBakeKeepsOneMeshForEachMaterialAndEachSolidColliderOnce) {
    const Node& room = Build(R"(
children:
  Center/Floor: {count: 2, extends: Levels/Piece, Model: prison/FloorTile}
  Base/Floor: {extends: Levels/Solid, Model: prison/FloorTile, scale: 2, children: {Step: {extends: Levels/Solid, Model: prison/FloorTile}}}
  Base/Sensor: {components: {BoxCollider: {IsTrigger: true}}}
  Base/Both: {components: {BoxCollider: {IsTrigger: true}, SphereCollider: }})");
    const auto indices = [](const Node& node) {
        return node.Require<MeshRenderer>().Model->Meshes.at(0).Indices.size();
    };
    const Node& tile = Spawn("{extends: Levels/Piece, Model: prison/FloorTile}");
    // Two tiles of one material are merged, so the result must hold twice the indices of a single
    // tile. Base uses the same material but gets its own mesh, which makes two renderers in all.
    EXPECT_EQ(indices(*room.Find("_CombinedMesh_Center_PrisonFloor")), 2 * indices(tile));
    EXPECT_TRUE(room.Find("_CombinedMesh_Base_PrisonFloor"));
    EXPECT_THAT(room.GetComponentsInChildren<MeshRenderer>(), SizeIs(2));
    const Node& holder = *room.Find("_CombinedColliders");
    EXPECT_THAT(holder.GetComponentsInChildren<Collider>(), SizeIs(4));
    // Step has no scale of its own and takes the 2 from its parent Floor. Reading 2 here shows
    // that the size survives the move to the holder.
    EXPECT_EQ(holder.Find("Step")->WorldScale(), Vec3(2));
}

TEST_F(RoomBuilder, LightsKeepTheirDistance) {
    const auto lightsWith = [](std::string_view marker, float apart) {
        const Node& room = Light(
            fmt::format("{{A: {{extends: Levels/Flame}}, B: {{extends: {}, position: [{}, 0, 0]}}}}", marker, apart));
        return room.GetComponentsInChildren<PointLight>().size();
    };
    // The limit is inclusive: at exactly 7 apart the second light is dropped, and just beyond it
    // both stay. A group of candles near a torch gives way in the same manner.
    EXPECT_EQ(lightsWith("Levels/Flame", 7), 1);
    EXPECT_EQ(lightsWith("Levels/Flame", 7.01f), 2);
    EXPECT_EQ(lightsWith("Levels/Wicks", 6.9f), 1);
}

TEST_F(RoomBuilder, CandlesShareOneLightAsBrightAsTheyAreMany) {
    // The count names the candles Wick1 to Wick3, and the later entries then change the size of
    // the second and third. Wick1 keeps the default and gets the plain flame.
    const Node& room = Light("{Group: {extends: Levels/Wicks, children: {Wick: {count: 3, extends: Levels/Wick}, "
                             "Wick2: {Size: Small}, Wick3: {Size: Large}}}}");
    EXPECT_TRUE(room.Find("Group/Wick1/Plain") && room.Find("Group/Wick2/Small") && room.Find("Group/Wick3/Medium"));
    EXPECT_EQ(room.Find("Group/Light")->Require<PointLight>().Intensity, 15);
}

TEST_F(RoomBuilder, ATownRoomKeepsItsDoorsLootAndFreeLights) {
    Spawn("extends: Services");
    // Kept serves as the container for lights, doors, interactables and loot alike, while Pieces
    // is used up by the generator. What is found under Kept was therefore moved there or made
    // there.
    Node& room = Spawn(fmt::format(R"(
components:
  TownRoom:
  SimpleMeshCombine:
  SimpleGenerator: {{{}, TorchFlameAndLightSourceVeryLargePrefab: Test/HugeLight, EnvironmentLightSourcePrefab: Test/Light,
    EnvironmentContainer: ./Pieces, LightsContainerObject: ./Kept, DoorsContainerObject: ./Kept,
    InteractableContainerObject: ./Kept, EnvironmentLootContainerObject: ./Kept}}
children:
  Kept:
  Pieces:
    children:
      Torch: {{extends: Levels/Flame, Size: VeryLarge}}
      Glow: {{components: {{EnvironmentLight: {{Range: 3}}}}}}
      Door: {{active: false, components: {{TownDoor: }}}}
      Picker: {{active: false, components: {{LevelPicker: }}}}
      Gems: {{extends: Levels/GemCasket}})",
                                   FLAMES));
    room.Require<SimpleGenerator>().Generate();
    // The picker is looked for directly under the room and not in Kept. It starts inactive, as the
    // door does, and must be found all the same.
    EXPECT_TRUE(room.Find("Kept/Torch/HugeLight") && room.Find("Picker") && !room.Find("Pieces"));
    EXPECT_EQ(room.Find("Kept/Glow/Light")->Require<PointLight>().Range, 3);
    EXPECT_EQ(room.Find("Kept/Door")->Require<TownDoor>().ParentRoom.Get(), room.GetComponent<TownRoom>());
    const LootContainer& gems = room.Find("Kept/Gems")->Require<LootContainer>();
    EXPECT_TRUE(gems.IsEnvironmentContainer && gems.CurrentCapacity() == 1);
}

TEST_F(RoomBuilder, TheArenaFinishesItselfAtItsFirstFrame) {
    const Node& arena = Spawn(fmt::format(R"(
components: {{SimpleMeshCombine: , ArenaGenerator: {{{}, ArenaContainer: ./Pieces, LightsContainerObject: ./Kept}}}}
children: {{Kept: , Pieces: {{children: {{Torch: {{extends: Levels/Flame, Size: VeryLarge}}}}}}}})",
                                          FLAMES));
    // No generate call is made here, so a single frame has to do all the work, including the
    // removal of the generator itself.
    Step();
    // The torch asks for VeryLarge, but the fields given to this generator go no further than
    // Large, so it gets BigLight.
    EXPECT_TRUE(arena.Find("Kept/Torch/BigLight") && !arena.Find("Pieces") && !arena.GetComponent<ArenaGenerator>());
}

} // namespace
