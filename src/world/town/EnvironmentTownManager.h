#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

class Camera;
class Hud;
class LevelPicker;
class Player;
class PlayerSpawnPoint;
class SceneFade;
class TownRoom;

/// Runs Stone Hall: builds its rooms, shows one at a time, takes the hero from room to room through the doors, and
/// opens the choice of dungeon at the portal.
class EnvironmentTownManager : public Component {
public:
    /// The hero enters in the first.
    std::vector<Ref<Node>> Rooms;
    Ref<SceneFade> SceneFader;
    Ref<::PlayerSpawnPoint> PlayerSpawnPoint;
    Template<> DungeonPickerPopupPrefab;

    static EnvironmentTownManager* Find();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void EnterTown();
    void LeaveTown();
    void PickLevel(LevelPicker& picker);
    void PickLevelClose();
    void ChangeRoom(TownRoom& currentRoom, TownRoom& destinationRoom, Vec3 destinationPoint);
    void SetPlayerAtPosition(const Vec3& position);

private:
    Routine FadeOutAndChangeRoom(float delay, Ref<TownRoom> currentRoom, Ref<TownRoom> destinationRoom,
                                 Vec3 destinationPoint);
    Routine FadeIn(float delay);

    Ref<Player> _player;
    Ref<Hud> _hud;
    Ref<Camera> _playerCamera;
    Ref<LevelPicker> _currentLevelPicker; // While its window is open.
    bool _isChangingRoom = false;
};
