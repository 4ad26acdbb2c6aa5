#pragma once

#include "engine/scene/Component.h"
#include "state/DungeonMap.h"
#include "state/GameGlobals.h"

class Camera;
class EnemySpawnPoint;
class EnvironmentDungeonLevelGenerator;
class EnvironmentDungeonRoom;
class Hud;
class PathGrid;
class Player;
class SceneFade;

/// Shows one room of the dungeon level at a time: it enters the level, and takes the hero from room to room behind a
/// fade when he walks through a doorway.
class EnvironmentDungeonMovementManager : public Component {
public:
    static constexpr std::string_view TAG = "DungeonMovementManager";
    /// Each of the fade out and back in, in seconds of game time.
    static constexpr float ROOM_FADE_SECONDS = 0.3f;

    Ref<::PathGrid> PathGrid;
    Ref<EnvironmentDungeonLevelGenerator> LevelGenerator;
    Ref<SceneFade> SceneFader;

    DungeonMap::MapPosition PlayerMapPosition;
    World::Directions LastExitDirection = World::Directions::North;

    static EnvironmentDungeonMovementManager* Find();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    EnvironmentDungeonRoom* CurrentRoom() const { return _currentRoom; }
    /// True from a doorway's call until the hero stands in the next room.
    bool IsChangingRoom() const { return _isChangingRoom; }

    void SetActiveRoom();
    void SetRoomEnemyPositions(bool removeClosest);
    void SetPlayerRoomPosition();
    EnemySpawnPoint* GetPlayerClosestEnemySpawnPoint() const;
    void ChangeRoom(World::Directions exitDirection);
    Routine FadeOutAndChangeRoom(float delay);
    Routine FadeIn(float delay);
    void RestartRoom();

private:
    void PlaceHeroOnStartPoint();
    void ShowMessage(std::string text, float fontSize, float fadeIn, float hold, float fadeOut) const;

    Ref<Player> _player;
    Ref<Hud> _hud;
    Ref<Camera> _playerCamera;
    Ref<EnvironmentDungeonRoom> _currentRoom;
    bool _isChangingRoom = false;
};
