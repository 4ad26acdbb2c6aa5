/*
 * Runs a generated dungeon level one room at a time. On the first frame it has the level built,
 * activates the start room and places the hero and the enemies. From then on a doorway calls
 * ChangeRoom, which moves PlayerMapPosition and starts a routine that fades out, swaps the room,
 * places everyone and fades in. SetActiveRoom reads PlayerMapPosition and sets _currentRoom, and
 * the placing methods work on _currentRoom, so the position comes first, then the room, then the
 * hero, then the enemies.
 */
#include "world/dungeon/EnvironmentDungeonMovementManager.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "combat/hero/Player.h"
#include "engine/core/Memory.h"
#include "engine/core/Random.h"
#include "engine/navigation/PathGrid.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "services/Hud.h"
#include "services/MusicPlayer.h"
#include "state/AdventureProgressManager.h"
#include "world/SceneFade.h"
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"
#include "world/dungeon/RoomExit.h"
#include "world/minimap/MiniMapRoom.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/Markers.h"

namespace {

using World::Directions;

constexpr float TITLE_FONT_SIZE = 80;

World::Directions Opposite(Directions direction) {
    switch (direction) {
    case Directions::North: return Directions::South;
    case Directions::South: return Directions::North;
    case Directions::East: return Directions::West;
    case Directions::West: return Directions::East;
    }
    return direction;
}

/// Moves a walker without its mover sweeping the way there.
void Teleport(Node& body, const Vec3& position) {
    CharacterMover* mover = body.GetComponent<CharacterMover>();
    if (mover)
        mover->SetEnabled(false);
    body.SetPosition(position);
    if (mover)
        mover->SetEnabled(true);
}

/// Where a body whose mover is that one stands, its node being the capsule's middle, over the point.
Vec3 StandingPoint(const Vec3& point, const CharacterMover* mover, bool isHeldByMiddle) {
    // For a mover with a skin of 0.1 and a height of 2, the lift is 1.1 when held by the middle
    // and 0.1 otherwise. A body without a mover gets no lift.
    const float lift = mover ? mover->SkinWidth + (isHeldByMiddle ? mover->Height / 2 : 0) : 0;
    return GameGlobals::GetGroundPosition(point) + Axis::UP * lift;
}

} // namespace

EnvironmentDungeonMovementManager* EnvironmentDungeonMovementManager::Find() {
    return Scene::FindWithTag<EnvironmentDungeonMovementManager>(TAG);
}

void EnvironmentDungeonMovementManager::Describe(Fields& fields) {
    fields("PathGrid", PathGrid);
    fields("LevelGenerator", LevelGenerator);
    fields("SceneFader", SceneFader);
}

// The scene must hold a player, which later steps use without a check. The HUD and the camera are
// optional.
void EnvironmentDungeonMovementManager::OnCreate() {
    _player = Player::Find();
    _hud = Hud::Find();
    _playerCamera = Scene::FindWithTag<Camera>("PlayerCamera");
}

void EnvironmentDungeonMovementManager::OnFirstFrame() {
    LevelGenerator->GenerateLevel();
    // Building the rooms frees far more than a frame does: the pieces that the bake merged, and their copies.
    Memory::HandBackFreed();
    // SetActiveRoom looks the room up by this position, so it has to be set first.
    PlayerMapPosition = LevelGenerator->PlayerStartMapPosition;
    SetActiveRoom();
    ShowMessage(AdventureProgressManager::GetCurrentAreaName() + " - Level " +
                    std::to_string(AdventureProgressManager::CurrentLevel),
                TITLE_FONT_SIZE, 1, 2, 0.5f);
    PlaceHeroOnStartPoint();
    SetRoomEnemyPositions(false);
}

// No doorway has been passed yet, so the hero starts on a random enemy spawn point instead of a
// PlayerSpawnPoint. In a room without such points he stays where he is and is only turned towards
// the first exit.
void EnvironmentDungeonMovementManager::PlaceHeroOnStartPoint() {
    const EnvironmentDungeonRoom& room = *_currentRoom;
    Node& body = _player->GetNode();
    if (!room.EnemySpawnPoints.empty()) {
        const auto index = Random::Range(0, static_cast<int>(room.EnemySpawnPoints.size()));
        const Vec3 point = room.EnemySpawnPoints[index]->GetNode().Position();
        Teleport(body, StandingPoint(point, body.GetComponent<CharacterMover>(), true));
    }
    if (!room.RoomExits.empty())
        _player->RotateTowardsObject(room.RoomExits.front()->GetNode().Position());
}

// Puts the old room away and brings in the one at PlayerMapPosition. On the first call there is no
// old room. RestartRoom calls it with the position unchanged, so the same room goes off and on
// again and its living enemies are reset.
void EnvironmentDungeonMovementManager::SetActiveRoom() {
    if (EnvironmentDungeonRoom* room = _currentRoom) {
        for (const Ref<Node>& enemy : room->Enemies) {
            if (!enemy)
                continue;
            if (EnemyAI* ai = enemy->GetComponent<EnemyAI>(); ai && !ai->IsDead) {
                ai->DeactivateAIFightMode();
                ai->Regenerate();
            }
            // Dead enemies are switched off as well, and since SetRoomEnemyPositions wakes only
            // living ones, they stay gone when the hero comes back.
            enemy->SetActive(false);
        }
        room->GetNode().SetActive(false);
    }

    // Y picks the row and X the column. The cell must hold a room, as the next line uses it
    // unchecked.
    _currentRoom = LevelGenerator->GeneratedRooms().at(PlayerMapPosition.Y).at(PlayerMapPosition.X);
    _currentRoom->GetNode().SetActive(true);
    if (_playerCamera)
        _playerCamera->Clear = _currentRoom->HasSkybox ? Camera::Clears::Skybox : Camera::Clears::Color;
    // Comes after the swap, so that the scan meets the new room and not the old one.
    if (PathGrid)
        PathGrid->Scan();

    const auto x = static_cast<float>(PlayerMapPosition.X);
    const auto y = static_cast<float>(PlayerMapPosition.Y);
    // Slides the whole map the opposite way, so that the current room comes to the middle. Cell X
    // 3, Y 2 gives (-48, 0, 32); the signs differ because rows count up towards the south.
    LevelGenerator->MiniMapContainer->SetPosition(
        {-MiniMapRoom::UNITS_PER_CELL * x, 0, MiniMapRoom::UNITS_PER_CELL * y});
    MiniMapRoom* miniMapRoom = LevelGenerator->MiniMapRoomsRooms().at(PlayerMapPosition.Y).at(PlayerMapPosition.X);
    if (miniMapRoom && !miniMapRoom->IsVisited)
        miniMapRoom->Show();
}

// Deals the living enemies out over the spawn points, no two on the same one. With removeClosest
// the point nearest the hero is held back, so he must be in place before the call. When points run
// out, the remaining enemies are neither moved nor activated: three enemies and three points with
// removeClosest place only two.
void EnvironmentDungeonMovementManager::SetRoomEnemyPositions(bool removeClosest) {
    EnvironmentDungeonRoom& room = *_currentRoom;
    if (room.Enemies.empty())
        return;
    // A copy, so that points taken out of the draw remain in the room's own list for the next
    // visit.
    std::vector<Ref<EnemySpawnPoint>> free = room.EnemySpawnPoints;
    if (removeClosest && !free.empty())
        std::erase(free, Ref<EnemySpawnPoint>(GetPlayerClosestEnemySpawnPoint()));

    for (const Ref<Node>& enemy : room.Enemies) {
        EnemyAI* ai = enemy ? enemy->GetComponent<EnemyAI>() : nullptr;
        if (!ai || ai->IsDead || free.empty())
            continue;
        const auto index = Random::Range(0, static_cast<int>(free.size()));
        // Refers to the node itself and not to the list's element, so it outlives the erase below.
        Node& point = free[index]->GetNode();
        free.erase(free.begin() + index);
        // Both patrol points start at the new place, so that none is left over from an earlier
        // visit.
        ai->PreviousPatrolPoint = point;
        ai->CurrentPatrolPoint = point;
        Teleport(*enemy, StandingPoint(point.Position(), enemy->GetComponent<CharacterMover>(), false));
        enemy->SetActive(true);
    }
}

// Measures straight-line distance from the hero's present position. On a tie the earlier point in
// the list wins, and a room without points gives null.
EnemySpawnPoint* EnvironmentDungeonMovementManager::GetPlayerClosestEnemySpawnPoint() const {
    const auto& points = _currentRoom->EnemySpawnPoints;
    if (points.empty())
        return nullptr;
    const Vec3 hero = _player->GetNode().Position();
    EnemySpawnPoint* closest = points.front();
    float closestDistance = glm::distance(closest->GetNode().Position(), hero);
    for (EnemySpawnPoint* point : points) {
        const float distance = glm::distance(point->GetNode().Position(), hero);
        if (distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

// Leaving through the north door means entering by the south, so the hero goes to the spawn point
// marked South. If no point matches, he lands at x 0 and z 0.
void EnvironmentDungeonMovementManager::SetPlayerRoomPosition() {
    Node& body = _player->GetNode();
    Vec3 position{0, body.Position().y, 0};
    const Directions entry = Opposite(LastExitDirection);
    for (const auto& point : _currentRoom->PlayerSpawnPoints) {
        if (point->SpawnPointDirection == entry) {
            position = point->GetNode().Position();
            break;
        }
    }
    Teleport(body, StandingPoint(position, body.GetComponent<CharacterMover>(), true));
    // ArrivingHero turns him away while this is set, so doorways and portals respond to him again
    // only from here on.
    _player->IsLeavingRoom = false;
}

void EnvironmentDungeonMovementManager::ChangeRoom(Directions exitDirection) {
    if (_isChangingRoom)
        return;
    _isChangingRoom = true;
    // Kept after the change too: RestartRoom uses it to put the hero back at the side he came in
    // by.
    LastExitDirection = exitDirection;
    // Rooms lie on every second map cell, so going north from Y 4 leads to Y 2.
    constexpr int CELLS_TO_NEXT_ROOM = 2;
    switch (exitDirection) {
    case Directions::North: PlayerMapPosition.Y -= CELLS_TO_NEXT_ROOM; break;
    case Directions::South: PlayerMapPosition.Y += CELLS_TO_NEXT_ROOM; break;
    case Directions::East: PlayerMapPosition.X += CELLS_TO_NEXT_ROOM; break;
    case Directions::West: PlayerMapPosition.X -= CELLS_TO_NEXT_ROOM; break;
    }
    // PlayerMapPosition has already moved, but CurrentRoom() still gives the old room until the
    // fade out is over.
    StartRoutine(FadeOutAndChangeRoom(ROOM_FADE_SECONDS));
}

Routine EnvironmentDungeonMovementManager::FadeOutAndChangeRoom(float delay) {
    SceneFader->FadeCanvas->SetEnabled(true);
    SceneFader->FadeOut(delay);
    co_await Wait::Seconds(delay);

    SetActiveRoom();
    SetPlayerRoomPosition();
    // Follows the hero's placing, because the spawn point to hold back is the one nearest to where
    // he now stands.
    SetRoomEnemyPositions(true);
    _player->PopulateRoomEnemies(_currentRoom->Enemies);
    _isChangingRoom = false;
    StartRoutine(FadeIn(delay));
}

Routine EnvironmentDungeonMovementManager::FadeIn(float delay) {
    SceneFader->FadeIn(delay);
    co_await Wait::Seconds(delay);

    // The canvas stays enabled until the wait is over, since the fade is drawn on it.
    SceneFader->FadeCanvas->SetEnabled(false);
    const EnvironmentDungeonRoom& room = *_currentRoom;
    // The boss is looked for as the first enemy of a room marked as a boss room. Once it is dead,
    // coming back gives the ordinary dungeon music and no title.
    const EnemyAI* boss = room.IsBossRoom && !room.Enemies.empty() && room.Enemies.front()
                              ? room.Enemies.front()->GetComponent<EnemyAI>()
                              : nullptr;
    if (boss && !boss->IsDead) {
        ShowMessage("Boss - " + boss->EnemyBase().EnemyName, TITLE_FONT_SIZE, 0.5f, 2, 0.5f);
        MusicPlayer::Instance->PlayBossFightClip();
    } else {
        MusicPlayer::Instance->PlayDungeonClip();
    }
}

// Starts the current room over without a fade, with every spawn point open to the enemies. Before
// any doorway has been used, LastExitDirection is still North, so the hero is sent to the south
// spawn point.
void EnvironmentDungeonMovementManager::RestartRoom() {
    SetActiveRoom();
    SetPlayerRoomPosition();
    SetRoomEnemyPositions(false);
}

void EnvironmentDungeonMovementManager::ShowMessage(std::string text, float fontSize, float fadeIn, float hold,
                                                    float fadeOut) const {
    if (_hud)
        _hud->ShowMessage(std::move(text), fontSize, fadeIn, hold, fadeOut);
}
