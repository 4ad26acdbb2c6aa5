#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Scene.h"
#include "playtest/RoomPlans.h"
#include "playtest/SaveSetup.h"
#include "playtest/bench/Benchmarks.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"
#include "world/rooms/EnvironmentDungeonRoom.h"

namespace playtest {

namespace {

constexpr int FOES = 3;
constexpr int PRISON = 1;
constexpr int CAVES = 4; // Its rooms hold the most triangles.
constexpr int DEEP_VITALITY_FACTOR = 50;

/// Which of the level's ordinary medium rooms the fight is in.
enum class Rooms { First, Costliest };

/// An ordinary medium room of the level, made the current one, with three enemies of the level brought into it.
EnvironmentDungeonRoom& EnterFightingRoom(EnvironmentDungeonMovementManager& dungeon, Rooms choice) {
    const auto& grid = dungeon.LevelGenerator->GeneratedRooms();
    EnvironmentDungeonRoom* arena = nullptr;
    std::size_t arenaTriangles = 0;
    std::vector<Ref<Node>> foes;
    for (int y = 0; y < DungeonMap::SIZE; ++y) {
        for (int x = 0; x < DungeonMap::SIZE; ++x) {
            EnvironmentDungeonRoom* room = grid[y][x];
            if (!room || room->IsBossRoom)
                continue;
            if (room->RoomSize == GameGlobals::RoomSizes::Medium && (!arena || choice == Rooms::Costliest)) {
                const std::size_t triangles = TrianglesOf(room->GetNode());
                if (!arena || triangles > arenaTriangles) {
                    arena = room;
                    arenaTriangles = triangles;
                    dungeon.PlayerMapPosition = {x, y};
                }
            }
            foes.insert(foes.end(), room->Enemies.begin(), room->Enemies.end());
        }
    }
    if (!arena || foes.size() < FOES)
        throw Failure("the level lacks a medium room or enemies");
    foes.resize(FOES);
    for (const Ref<Node>& foe : foes) {
        std::erase(foe->Parent()->Require<EnvironmentDungeonRoom>().Enemies, foe);
        foe->SetParent(&arena->GetNode());
    }
    arena->Enemies = foes;
    dungeon.SetActiveRoom();
    dungeon.SetPlayerRoomPosition();
    dungeon.SetRoomEnemyPositions(true);
    return *arena;
}

/// Three enemies a few steps in front of the hero, who faces them.
void GatherFoes(EnvironmentDungeonRoom& room, Player& hero) {
    Node& body = hero.GetNode();
    const Vec3 ahead = body.Position() + Flat(body.Forward()) * 2.5f;
    for (int i = 0; i < FOES; ++i) {
        Node& foe = *room.Enemies.at(i);
        foe.GetComponent<CharacterMover>()->SetEnabled(false);
        foe.SetPosition(ahead + body.Right() * (static_cast<float>(i - 1) * 1.4f) + Vec3(0, -0.9f, 0));
        foe.GetComponent<CharacterMover>()->SetEnabled(true);
        foe.Require<EnemyAI>().EngagePlayer();
    }
    hero.PopulateRoomEnemies(room.Enemies);
}

/// The hero of level 30 in the fifth level of the area, holding his blow down against three enemies. Deeper areas'
/// enemies may fell him with one blow; there he is given the health to stand through every frame of the fight.
void StartFight(Driver& driver, int area = PRISON, Rooms choice = Rooms::First) {
    constexpr int SEED_WITH_FULL_ROOMS = 3;
    driver.Launch(std::string(SceneFlow::START_SCREEN));
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    CurrentCharacterData& hero = SaveSetup::CreateHero("Warrior", 30);
    if (area != PRISON)
        hero.BaseData->Vitality *= DEEP_VITALITY_FACTOR;
    AdventureProgressManager::IsInDungeon = true;
    AdventureProgressManager::CurrentArea = area;
    AdventureProgressManager::CurrentLevel = 5;
    Random::Seed(SEED_WITH_FULL_ROOMS);
    Scene::Load(std::string(SceneFlow::DUNGEON));
    driver.Until("the dungeon", [] { return EnvironmentDungeonMovementManager::Find() != nullptr; });
    driver.Step(2);

    GatherFoes(EnterFightingRoom(*EnvironmentDungeonMovementManager::Find(), choice), *Player::Find());
    Input::Send(ControlEvent{"Space", true});
}

/// Times frames of the fight; the hero does not fall, so that every frame is one of the fight. With `passes`, a plain
/// pass is timed beside each frame, so that their ratio holds while other work on the machine comes and goes.
Timings TimeFight(const std::function<void()>& frame, Timings* passes = nullptr) {
    constexpr int WARM_UP_FRAMES = 30;
    constexpr int FRAMES = 300;
    CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        record.SetCurrentHealth(record.MaxHealth());
        frame();
    }
    Timings timings;
    for (int i = 0; i < FRAMES; ++i) {
        record.SetCurrentHealth(record.MaxHealth());
        timings.Measure(frame);
        if (passes)
            passes->Measure(DrawPlainPass);
    }
    Input::Send(ControlEvent{"Space", false});
    return timings;
}

/// Reports the fight's frames as `fight_frame<suffix>_ms` and the like.
void ReportFight(Driver& driver, const std::string& suffix) {
    Timings passes;
    const Timings frames = TimeFight([&] { PlayAndDraw(driver); }, &passes);
    PlayAndDraw(driver);
    ShowFrame(driver, "fight" + suffix);
    Report("fight_frame" + suffix + "_ms", frames.Median());
    Report("fight_frame" + suffix + "_p99_ms", frames.Percentile(0.99));
    Report("fight_frame" + suffix + "_plain_passes", frames.Median() / passes.Median());
    Report("fight_frame" + suffix + "_p99_plain_passes", frames.Percentile(0.99) / passes.Median());
}

} // namespace

void MeasureFight(Driver& driver) {
    StartFight(driver);
    ReportFight(driver, "");
}

void MeasureCavesFight(Driver& driver) {
    StartFight(driver, CAVES, Rooms::Costliest);
    ReportFight(driver, "_caves");
}

void MeasureLogicFrame(Driver& driver) {
    StartFight(driver);
    Report("logic_frame_ms", TimeFight([&] { driver.Step(); }).Median());
}

} // namespace playtest
