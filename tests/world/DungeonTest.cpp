/*
 * Plays generated dungeon levels with the real game scene and checks rooms, doorways, the boss,
 * the level exits and the minimap. Enter sets area, level and random seed and loads the scene; the
 * movement manager then knows the current room and the hero's map position, while the level
 * generator holds the map, the room grid and the minimap rooms. Tests move the hero by calling an
 * exit's trigger methods with the hero's collider and then running time for the fades. The MiniMap
 * fixture needs no level: it builds single minimap rooms and a camera by hand.
 */
#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "combat/hero/Player.h"
#include "data/GameDataManager.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "state/AdventureProgressManager.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "support/SoundLog.h"
#include "world/SceneFade.h"
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"
#include "world/dungeon/LevelExit.h"
#include "world/dungeon/RoomExit.h"
#include "world/minimap/MiniMapCamera.h"
#include "world/minimap/MiniMapRoom.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/Markers.h"

namespace {

using World::Directions;
using Group = GameGlobals::EnemyDifficultyGroupDictionary;
using Adventure = AdventureProgressManager;

/// A dungeon level of the real game, entered with a fresh hero.
class Dungeon : public GameTest {
protected:
    // The run state and the seed must be in place before Scene::Load, because the level is
    // generated from them as the scene starts. Seeding makes the level repeatable, and the two
    // frames let it settle before the manager is looked up.
    EnvironmentDungeonMovementManager& Enter(int area, int level, std::uint64_t seed = 1) {
        Adventure::IsInDungeon = true;
        Adventure::CurrentArea = area;
        Adventure::CurrentLevel = level;
        Random::Seed(seed);
        Scene::Load("MainDungeonScene");
        Step(2);
        return *EnvironmentDungeonMovementManager::Find();
    }

    static EnvironmentDungeonLevelGenerator& Level() {
        return *Scene::FindAll<EnvironmentDungeonLevelGenerator>().front();
    }

    static Player& Hero() { return *Player::Find(); }
    static Collider& HeroBody() { return Hero().GetNode().Require<CharacterMover>(); }

    /// Every room with the code of its map cell.
    static std::vector<std::pair<char, EnvironmentDungeonRoom*>> Rooms() {
        // Walks the grid row by row and leaves out the empty cells. The grid is indexed [y][x] but
        // the map is asked At(x, y), so the two orders must not be mixed up.
        std::vector<std::pair<char, EnvironmentDungeonRoom*>> rooms;
        const auto& grid = Level().GeneratedRooms();
        for (int y = 0; y < Level().Map.SizeY(); ++y) {
            for (int x = 0; x < Level().Map.SizeX(); ++x) {
                if (grid[y][x])
                    rooms.emplace_back(Level().Map.At(x, y), grid[y][x]);
            }
        }
        return rooms;
    }

    static RoomExit& ExitOf(const EnvironmentDungeonRoom& room) { return *room.RoomExits.front(); }

    static bool IsShown(std::string_view text) {
        return std::ranges::any_of(Scene::FindAll<Label>(), [&](const Label* label) {
            return label->PlainText().find(text) != std::string::npos;
        });
    }

    /// Leaves by that doorway and waits for both fades.
    void GoThrough(RoomExit& exit) {
        // The wait covers two fades, out and in, plus 0.1 s of slack, so the new room is settled
        // when this returns. The exit must belong to the current room.
        exit.OnTriggerEnter(HeroBody());
        RunFor(2 * EnvironmentDungeonMovementManager::ROOM_FADE_SECONDS + 0.1);
    }
};

TEST_F(Dungeon, EachRoomHoldsTheEnemiesThatItsCellAndTheAreaAllow) {
    for (const int level : {1, 3, 5}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const EnvironmentDungeonMovementManager& dungeon = Enter(1, level, level);
        for (const auto& [code, room] : Rooms()) {
            const auto& enemies = room->Enemies;
            switch (code) {
            case DungeonMap::START:
            case DungeonMap::LEVEL_EXIT:
            case DungeonMap::AREA_EXIT: EXPECT_THAT(enemies, testing::IsEmpty()); break;
            case DungeonMap::BOSS:
                ASSERT_EQ(enemies.size(), 1u);
                EXPECT_EQ(enemies.front()->Require<EnemyAI>().EnemyBase().EnemyName, "Warden Grimsby");
                EXPECT_TRUE(enemies.front()->Require<EnemyAI>().IsBoss);
                break;
            // Ordinary rooms hold at most one enemy up to level 3 and at most four at level 5; an
            // empty room is allowed, so there is no lower bound.
            default: EXPECT_LE(enemies.size(), level <= 3 ? 1u : 4u);
            }
            std::set<Node*> startingPoints;
            for (const Ref<Node>& enemy : enemies) {
                // A set keeps each patrol point once, so two enemies sharing one would make it
                // smaller than the enemy list.
                startingPoints.insert(enemy->Require<EnemyAI>().CurrentPatrolPoint);
                EXPECT_EQ(enemy->IsActive(), room == dungeon.CurrentRoom());
            }
            EXPECT_EQ(startingPoints.size(), enemies.size()) << "two enemies start on one point";
            EXPECT_EQ(room->GetNode().IsActive(), room == dungeon.CurrentRoom());
            EXPECT_EQ(code == DungeonMap::START, room == dungeon.CurrentRoom());
        }
    }
}

TEST_F(Dungeon, TheThirdRoomOfElitesIsTheLastOfTheLevel) {
    // A level whose pool is a rat and a brute, so that half the rooms draw elites until their group is taken out.
    auto& catalog = GameGlobalData::Enemies;
    // The pool has to be cut down before Enter, since the enemies are drawn while the level is
    // generated. Bosses stay in, as the level has a boss room to fill.
    std::erase_if(catalog, [](const auto& enemy) {
        return enemy->Area == 1 && enemy->Level == 5 && enemy->EnemyObject != "GaolRat" &&
               enemy->EnemyObject != "Brute" && enemy->EnemyDifficultyGroupID != Group::Boss;
    });
    Enter(1, 5);
    int eliteRooms = 0;
    for (const auto& [code, room] : Rooms()) {
        const bool hasElite = std::ranges::any_of(room->Enemies, [](const Ref<Node>& enemy) {
            return enemy->Require<EnemyAI>().EnemyDifficultyGroup() == Group::Elite;
        });
        eliteRooms += code == DungeonMap::ROOM && hasElite;
    }
    EXPECT_EQ(eliteRooms, 3);
}

TEST_F(Dungeon, GatesAndTheMinimapFollowTheMapAndNoTwoRoomsInARowLookAlike) {
    Enter(1, 2);
    for (int y = 0; y < DungeonMap::SIZE; ++y) {
        for (int x = 0; x < DungeonMap::SIZE; ++x) {
            const EnvironmentDungeonRoom* room = Level().GeneratedRooms()[y][x];
            if (!room)
                continue;
            const DungeonMap& map = Level().Map;
            // A passage fills the cell between two rooms, so a gate is expected exactly where the
            // neighbouring cell is one, and the next room lies two cells away.
            EXPECT_EQ(room->HasNorthGate, map.At(x, y - 1) == DungeonMap::PASSAGE);
            EXPECT_EQ(room->HasSouthGate, map.At(x, y + 1) == DungeonMap::PASSAGE);
            EXPECT_EQ(room->HasEastGate, map.At(x + 1, y) == DungeonMap::PASSAGE);
            EXPECT_EQ(room->HasWestGate, map.At(x - 1, y) == DungeonMap::PASSAGE);
            EXPECT_EQ(room->RoomExits.size(),
                      room->HasNorthGate + room->HasSouthGate + room->HasEastGate + room->HasWestGate);
            // Looking east and south is enough, since each pair of neighbours is then met once,
            // from its western or northern room.
            if (room->HasEastGate)
                EXPECT_NE(room->Center, Level().GeneratedRooms()[y][x + 2]->Center);
            if (room->HasSouthGate)
                EXPECT_NE(room->Center, Level().GeneratedRooms()[y + 2][x]->Center);
            const Node& miniMapRoom = Level().MiniMapRoomsRooms()[y][x]->GetNode();
            // z falls as y grows, because map rows count southwards: cell (2, 4) lies at (32, 0,
            // -64).
            EXPECT_EQ(miniMapRoom.LocalPosition(), Vec3(16.0f * x, 0, -16.0f * y));
        }
    }
}

TEST_F(Dungeon, ADoorwayTakesTheLivingHeroOnceToTheFacingSideOfTheNextRoom) {
    EnvironmentDungeonMovementManager& dungeon = Enter(1, 1);
    const DungeonMap::MapPosition start = dungeon.PlayerMapPosition;
    EnvironmentDungeonRoom& first = *dungeon.CurrentRoom();
    RoomExit& exit = ExitOf(first);
    // Another body with a mover, taken from the end of the list; the check after it makes sure
    // that it is not the hero's.
    Collider& stranger = *Scene::FindAll<CharacterMover>(Search::All).back();
    ASSERT_NE(&stranger, &HeroBody());

    exit.OnTriggerEnter(stranger);
    GameGlobalData::CurrentCharacter.BaseData->IsDead = true;
    exit.OnTriggerEnter(HeroBody());
    RunFor(1);
    EXPECT_EQ(dungeon.PlayerMapPosition, start) << "only the living hero goes through";

    GameGlobalData::CurrentCharacter.BaseData->IsDead = false;
    exit.OnTriggerEnter(HeroBody());
    EXPECT_TRUE(Hero().IsLeavingRoom);
    EXPECT_TRUE(Scene::FindAll<SceneFade>().front()->FadeCanvas->IsEnabled());
    // Whatever wanders into the doorway while the screen is dark sends nobody on a second time.
    RunFor(0.1);
    // The change is under way, so none of these three calls may begin another, or the hero would
    // end up in the wrong cell.
    exit.OnTriggerEnter(stranger);
    exit.OnTriggerStay(HeroBody());
    exit.OnTriggerEnter(HeroBody());
    RunFor(1);

    // Two cells, over the passage into the next room; north and west count down. From (4, 4) a
    // northern exit leads to (4, 2) and an eastern one to (6, 4).
    const int step = exit.ExitDirection == Directions::North || exit.ExitDirection == Directions::West ? -2 : 2;
    const bool isAcross = exit.ExitDirection == Directions::East || exit.ExitDirection == Directions::West;
    EXPECT_EQ(dungeon.PlayerMapPosition.X, start.X + (isAcross ? step : 0));
    EXPECT_EQ(dungeon.PlayerMapPosition.Y, start.Y + (isAcross ? 0 : step));
    EXPECT_FALSE(first.GetNode().IsActive());
    EXPECT_FALSE(Hero().IsLeavingRoom);
    EXPECT_FALSE(Scene::FindAll<SceneFade>().front()->FadeCanvas->IsEnabled());

    const EnvironmentDungeonRoom& next = *dungeon.CurrentRoom();
    // Looks for the spawn point on the side opposite the exit: whoever leaves north arrives at the
    // southern point. The inner lambda is called at once and yields that opposite direction.
    const auto arrival = std::ranges::find_if(next.PlayerSpawnPoints, [&](const auto& point) {
        return point->SpawnPointDirection == [&] {
            switch (exit.ExitDirection) {
            case Directions::North: return Directions::South;
            case Directions::South: return Directions::North;
            case Directions::East: return Directions::West;
            case Directions::West: return Directions::East;
            }
            return exit.ExitDirection;
        }();
    });
    ASSERT_NE(arrival, next.PlayerSpawnPoints.end());
    EXPECT_LT(glm::distance(Flat(Hero().GetNode().Position()), Flat((*arrival)->GetNode().Position())), 0.05f);
    // The container moves against the hero, so that his room comes to the middle: for cell (2, 4)
    // it stands at (-32, 0, 64), which cancels the room's own (32, 0, -64).
    EXPECT_EQ(Level().MiniMapContainer->Position(),
              Vec3(-16.0f * dungeon.PlayerMapPosition.X, 0, 16.0f * dungeon.PlayerMapPosition.Y));

    // No enemy waits on the point nearest the door that the hero came in by.
    const Node* nearest =
        dungeon.GetPlayerClosestEnemySpawnPoint() ? &dungeon.GetPlayerClosestEnemySpawnPoint()->GetNode() : nullptr;
    for (const Ref<Node>& enemy : next.Enemies)
        EXPECT_NE(enemy->Require<EnemyAI>().CurrentPatrolPoint.Get(), nearest);
}

TEST_F(Dungeon, TheBossHoldsTheDoorsUntilHeDiesAndHisRoomForgetsHimAfterwards) {
    SoundLog sounds;
    EnvironmentDungeonMovementManager& dungeon = Enter(1, 5);
    const auto rooms = Rooms();
    // Searches the pairs by their map code and takes the room; the level must therefore contain a
    // boss room, which level 5 does.
    EnvironmentDungeonRoom* bossRoom =
        std::ranges::find(rooms, DungeonMap::BOSS, [](const auto& room) { return room.first; })->second;
    // Arrive from the area exit, which lies behind the boss.
    const DungeonMap& map = Level().Map;
    // Each direction is tried until the boss room lies two cells that way from the area exit. The
    // hero is placed on the exit's cell first, SetActiveRoom makes that the current room, and
    // ChangeRoom then takes him in as a doorway would.
    for (const Directions way : {Directions::North, Directions::South, Directions::East, Directions::West}) {
        dungeon.PlayerMapPosition = {0, 0};
        for (int y = 0; y < DungeonMap::SIZE; ++y) {
            for (int x = 0; x < DungeonMap::SIZE; ++x) {
                if (map.At(x, y) == DungeonMap::AREA_EXIT)
                    dungeon.PlayerMapPosition = {x, y};
            }
        }
        const DungeonMap::MapPosition from = dungeon.PlayerMapPosition;
        const int dx = way == Directions::East ? 2 : way == Directions::West ? -2 : 0;
        const int dy = way == Directions::South ? 2 : way == Directions::North ? -2 : 0;
        if (map.At(from.X + dx, from.Y + dy) != DungeonMap::BOSS)
            continue;
        dungeon.SetActiveRoom();
        dungeon.ChangeRoom(way);
        break;
    }
    RunFor(1);
    ASSERT_EQ(dungeon.CurrentRoom(), bossRoom);
    EXPECT_TRUE(IsShown("Boss - Warden Grimsby"));
    EXPECT_THAT(sounds.Take(), testing::Contains("Boss"));

    RoomExit& exit = ExitOf(*bossRoom);
    const DungeonMap::MapPosition inside = dungeon.PlayerMapPosition;
    exit.OnTriggerEnter(HeroBody());
    RunFor(1);
    EXPECT_TRUE(IsShown("Kill the Boss to leave!"));
    EXPECT_EQ(dungeon.PlayerMapPosition, inside);

    bossRoom->Enemies.front()->Require<EnemyAI>().Die();
    // Uses Stay and not Enter, as the hero has been in the doorway since before the boss died.
    exit.OnTriggerStay(HeroBody());
    RunFor(1);
    EXPECT_NE(dungeon.PlayerMapPosition, inside) << "standing in the doorway is enough once the boss is dead";

    // Out of the room and back in: the neighbour's first exit leads to the boss room again, which
    // the next check confirms.
    GoThrough(ExitOf(*dungeon.CurrentRoom()));
    ASSERT_EQ(dungeon.CurrentRoom(), bossRoom);
    RunFor(3);
    EXPECT_FALSE(IsShown("Boss - "));
    EXPECT_FALSE(bossRoom->Enemies.front()->IsActive());
}

TEST_F(Dungeon, LeavingARoomHealsItsLivingEnemiesAndSendsThemBackToPatrol) {
    EnvironmentDungeonMovementManager& dungeon = Enter(1, 4);
    GoThrough(ExitOf(*dungeon.CurrentRoom()));
    EnvironmentDungeonRoom& room = *dungeon.CurrentRoom();
    ASSERT_FALSE(room.Enemies.empty());
    EnemyAI& enemy = room.Enemies.front()->Require<EnemyAI>();
    enemy.GetHit({.Damage = 1, .IsCritical = false, .FinalDamageModifier = 1});
    ASSERT_LT(enemy.CurrentHealth(), enemy.MaxHealth());

    GoThrough(ExitOf(room));
    EXPECT_EQ(enemy.CurrentHealth(), enemy.MaxHealth());
    EXPECT_TRUE(enemy.IsInPatrolMode());
    EXPECT_FALSE(enemy.GetNode().IsActive());
}

/// Which exit, from where, for a hero who has come how far; and what that makes of the run and of the hero.
struct Departure {
    bool IsAreaExit;
    // These four are the state before the exit is taken, the four on the line after it the state
    // expected afterwards.
    int Area, Level, UnlockedArea, UnlockedLevel;
    int NextArea, NextLevel, NewUnlockedArea, NewUnlockedLevel;
    std::string_view NextScene;
};

// Joins the dungeon fixture with the table of departures, so each row runs as a test of its own in
// a fresh level.
class LevelExits : public Dungeon, public testing::WithParamInterface<Departure> {};

TEST_P(LevelExits, MoveTheRunOnAndUnlockWhatIsNew) {
    const Departure& way = GetParam();
    Enter(1, 1);
    CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    hero.UnlockedArea = way.UnlockedArea;
    hero.UnlockedLevel = way.UnlockedLevel;
    // Set after Enter, so that the scene of level 1 in area 1 stays loaded while the exit reads
    // the area and level of the row.
    Adventure::CurrentArea = way.Area;
    Adventure::CurrentLevel = way.Level;
    Adventure::IsRunnerQuestInProgress = true;
    Adventure::RunnerQuestCurrentRunTime = 75;
    // Saved first, so that the database holds the starting progress and the last check can tell an
    // update from a row left alone.
    GameDataManager::Instance->SaveCharacterData(hero);

    LevelExit& exit = *Scene::FindAll<LevelExit>(Search::All).front();
    exit.SetUpExit(way.IsAreaExit);
    exit.OnTriggerEnter(HeroBody());
    // The second touch must not move the run on again: from level 4 of area 2 it has to stand at
    // level 5, not beyond.
    exit.OnTriggerEnter(HeroBody());

    EXPECT_EQ(Adventure::CurrentArea, way.NextArea);
    EXPECT_EQ(Adventure::CurrentLevel, way.NextLevel);
    EXPECT_FALSE(Adventure::IsRunnerQuestInProgress);
    EXPECT_EQ(Adventure::RunnerQuestCurrentRunTime, 0);
    EXPECT_EQ(GameGlobals::SceneToLoad, way.NextScene);
    EXPECT_EQ(Sql("Select UnlockedArea, UnlockedLevel From Character"),
              fmt::format("{}|{}", way.NewUnlockedArea, way.NewUnlockedLevel));
}

// Row by row: a level exit unlocks the new level; the same exit leaves further progress, 3-1, as
// it is; an area exit goes from 5-5 to 6-1; and after area 10 the run stands at 11-1 and the end
// screen loads.
INSTANTIATE_TEST_SUITE_P(Ways, LevelExits,
                         testing::Values(Departure{false, 2, 4, 2, 4, 2, 5, 2, 5, "MainDungeonScene"},
                                         Departure{false, 2, 4, 3, 1, 2, 5, 3, 1, "MainDungeonScene"},
                                         Departure{true, 5, 5, 5, 5, 6, 1, 6, 1, "MainDungeonScene"},
                                         Departure{true, 10, 5, 10, 5, 11, 1, 11, 1, "EndScreenScene"}));

TEST_F(Dungeon, APortalTakesOnlyTheLivingHero) {
    Enter(1, 1);
    LevelExit& exit = *Scene::FindAll<LevelExit>(Search::All).front();
    exit.SetUpExit(false);
    GameGlobals::SceneToLoad.clear();
    exit.OnTriggerEnter(*Scene::FindAll<CharacterMover>(Search::All).back());
    GameGlobalData::CurrentCharacter.BaseData->IsDead = true;
    exit.OnTriggerEnter(HeroBody());
    EXPECT_EQ(Adventure::CurrentLevel, 1);
    EXPECT_EQ(GameGlobals::SceneToLoad, "");
}

// The death window stops the clock, and with it a fade between rooms that had begun: the hero who falls in a doorway
// must still be able to leave by that window's key.
TEST_F(Dungeon, AHeroWhoFallsInADoorwayCanStillLeaveByTheDeathWindow) {
    Enter(1, 1);
    ExitOf(*EnvironmentDungeonMovementManager::Find()->CurrentRoom()).OnTriggerEnter(HeroBody());
    RunFor(0.1);
    ASSERT_TRUE(Scene::FindAll<SceneFade>().front()->IsCoveringScreen());
    // Far more damage than a fresh hero can survive, dealt while the fade still covers the screen.
    Hero().GetHit(AttackInfo{.Damage = 1'000'000, .FinalDamageModifier = 1}, Vec3(0, 0, 1));
    Step(2);
    const Node* leave = Scene::Root().Find("**/DiedPopup/Frame/Exit");
    ASSERT_NE(leave, nullptr);
    GameGlobals::SceneToLoad.clear();
    Fingers::Tap(*leave);
    Step(2);
    EXPECT_EQ(GameGlobals::SceneToLoad, "StartScreenScene");
}

/// The pieces of one minimap room, as (x, z, scale x, scale y) of each strip and square.
class MiniMap : public EngineTest {
protected:
    static std::vector<Vec4> Pieces(GameGlobals::RoomSizes size,
                                    const std::function<void(EnvironmentDungeonRoom&)>& gates) {
        auto& room = Spawn("components: {EnvironmentDungeonRoom: }").Require<EnvironmentDungeonRoom>();
        room.TileSize = 2.5f;
        room.RoomSize = size;
        gates(room);
        MiniMapRoom& map = Template<MiniMapRoom>("MiniMap/Room").Instantiate();
        map.Generate(room);
        std::vector<Vec4> pieces;
        for (Node* piece : map.MiniMapGizmoContainer->Children()) {
            // Other children of the container are passed over; only the floor pieces make up the
            // list, in the order of the children.
            if (piece->Name() == "Floor")
                pieces.emplace_back(piece->LocalPosition().x, piece->LocalPosition().z, piece->LocalScale().x,
                                    piece->LocalScale().y);
        }
        return pieces;
    }
};

TEST_F(MiniMap, ARoomIsASquareWithAStripForEachGateThatMeetsTheNextRoomsHalfway) {
    using enum GameGlobals::RoomSizes;
    // The figures fit a scale at which 62.5 is 4 units. Small: a square 12 wide reaches 6, and a
    // strip 12 long centred at 12 runs from 6 to 18. Medium: the square reaches 8 and a strip 10
    // long centred at 13 ends at 18 too, so strips of rooms of different sizes still meet.
    EXPECT_THAT(Pieces(Small, [](auto& room) { room.HasNorthGate = room.HasEastGate = true; }),
                testing::ElementsAre(Vec4(0, 0, 187.5, 187.5), Vec4(0, 12, 62.5, 187.5), Vec4(12, 0, 62.5, 187.5)));
    EXPECT_THAT(Pieces(Medium, [](auto& room) { room.HasSouthGate = true; }),
                testing::ElementsAre(Vec4(0, 0, 250, 250), Vec4(0, -13, 62.5, 156.25)));
}

// The HUD zooms the minimap by the camera's size; an enemy's mark keeps its size on screen until the full map opens.
TEST_F(MiniMap, TheCameraFollowsTheHeroAndTheMarksKeepTheirSizeOnScreenUntilTheFullMapOpens) {
    Node& hero = Spawn("{position: [3, 1, -4]}");
    Node& eye = Spawn("{tag: MiniMapCamera, position: [0, 50, 0], components: {Camera: {Size: 45}}}");
    MiniMapCamera& follower = eye.AddComponent<MiniMapCamera>();
    follower.Player = hero;
    Camera& camera = eye.Require<Camera>();
    const Node& mark = Spawn("extends: MiniMap/Enemy");
    Step();
    const Vec3 designed = mark.LocalScale();
    EXPECT_EQ(eye.Position(), Vec3(3, 50, -4));

    camera.Size = 90;
    hero.SetPosition({-6, 1, 2});
    Step();
    // The size went from 45 to 90, so a mark must double to look the same on screen.
    EXPECT_EQ(mark.LocalScale(), designed * 2.0f);
    EXPECT_EQ(eye.Position(), Vec3(-6, 50, 2));

    follower.FollowPlayer = false;
    hero.SetPosition({10, 1, 10});
    Step();
    // Back to its designed scale although the size is still 90, because the marks stop following
    // the zoom once FollowPlayer is off.
    EXPECT_EQ(mark.LocalScale(), designed);
    EXPECT_EQ(eye.Position(), Vec3(-6, 50, 2)) << "the full map holds the camera where it was";
    follower.FollowPlayer = true;
    Step();
    EXPECT_EQ(eye.Position(), Vec3(10, 50, 10));
}

} // namespace
