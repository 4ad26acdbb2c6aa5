/*
 * Builds the town's rooms on the first frame, leaves only the first one active and puts the hero
 * into it with full health and mana. After that it waits for calls: a door starts a passage
 * through ChangeRoom, and a portal opens the choice through PickLevel. A passage runs as a routine
 * across the fade and is guarded by _isChangingRoom, while a choice lasts from PickLevel until the
 * popup's event calls PickLevelClose. Both end by moving the hero with SetPlayerAtPosition.
 */
#include "world/town/EnvironmentTownManager.h"

#include "combat/hero/Player.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "services/Hud.h"
#include "state/GameGlobalData.h"
#include "world/SceneFade.h"
#include "world/rooms/Markers.h"
#include "world/rooms/SimpleGenerator.h"
#include "world/town/LevelPicker.h"
#include "world/town/TownRoom.h"

#include <utility>

namespace {

constexpr const char* TOWN_NAME = "Stone Hall";
constexpr float MESSAGE_FONT_SIZE = 80;
constexpr float MESSAGE_FADE_IN = 1;
constexpr float MESSAGE_HOLD = 2;
constexpr float MESSAGE_FADE_OUT = 0.5f;
constexpr float ROOM_FADE_SECONDS = 0.3f;

} // namespace

EnvironmentTownManager* EnvironmentTownManager::Find() {
    return Scene::FindWithTag<EnvironmentTownManager>("TownManager");
}

void EnvironmentTownManager::Describe(Fields& fields) {
    fields("Rooms", Rooms);
    fields("SceneFader", SceneFader);
    fields("PlayerSpawnPoint", PlayerSpawnPoint);
    fields("DungeonPickerPopupPrefab", DungeonPickerPopupPrefab);
}

void EnvironmentTownManager::OnCreate() {
    _player = Player::Find();
    _hud = Hud::Find();
    _playerCamera = Scene::FindWithTag<Camera>("PlayerCamera");
}

void EnvironmentTownManager::OnFirstFrame() {
    // Checked before anything is built, because front() below is undefined on an empty vector.
    if (Rooms.empty())
        throw std::runtime_error("the town has no rooms");
    _playerCamera->Clear = Camera::Clears::Color;
    // All rooms are built up front and hidden, so a passage later only has to switch one node off
    // and another on.
    for (const Ref<Node>& room : Rooms) {
        room->Require<SimpleGenerator>().Generate();
        room->SetActive(false);
    }
    Rooms.front()->SetActive(true);
    EnterTown();
}

void EnvironmentTownManager::EnterTown() {
    _hud->ShowMessage(TOWN_NAME, MESSAGE_FONT_SIZE, MESSAGE_FADE_IN, MESSAGE_HOLD, MESSAGE_FADE_OUT);
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    hero.RegenerateHealth(hero.MaxHealth());
    hero.RegenerateMana(hero.MaxMana());
    SetPlayerAtPosition(PlayerSpawnPoint->GetNode().Position());
    _player->RotateTowardsRoomCenter();
}

void EnvironmentTownManager::LeaveTown() {
    _hud->ExitScene();
}

void EnvironmentTownManager::PickLevel(LevelPicker& picker) {
    // Remembered because the close event carries no picker, and PickLevelClose needs its sound and
    // its return position.
    _currentLevelPicker = &picker;
    picker.PauseSound();
    _hud->OpenDungeonPicker(DungeonPickerPopupPrefab).AddListener(this, &EnvironmentTownManager::PickLevelClose);
}

void EnvironmentTownManager::PickLevelClose() {
    // With no choice open there is nothing to undo, so a second close leaves the hero where he is.
    if (!_currentLevelPicker)
        return;
    _currentLevelPicker->ResumeSound();
    SetPlayerAtPosition(_currentLevelPicker->DefaultPlayerPosition->Position());
    _currentLevelPicker = nullptr;
}

void EnvironmentTownManager::ChangeRoom(TownRoom& currentRoom, TownRoom& destinationRoom, Vec3 destinationPoint) {
    // A hero who steps out of the doorway and back in during the fade still makes one passage.
    if (std::exchange(_isChangingRoom, true))
        return;
    StartRoutine(FadeOutAndChangeRoom(ROOM_FADE_SECONDS, &currentRoom, &destinationRoom, destinationPoint));
}

void EnvironmentTownManager::SetPlayerAtPosition(const Vec3& position) {
    auto& mover = _player->GetNode().Require<CharacterMover>();
    mover.SetEnabled(false);
    mover.PlaceOn(GameGlobals::GetGroundPosition(position));
    mover.SetEnabled(true);
}

// The rooms and the point are taken by value: the routine goes on after ChangeRoom has returned,
// when references to its parameters would dangle.
Routine EnvironmentTownManager::FadeOutAndChangeRoom(float delay, Ref<TownRoom> currentRoom,
                                                     Ref<TownRoom> destinationRoom, Vec3 destinationPoint) {
    SceneFader->FadeCanvas->SetEnabled(true);
    SceneFader->FadeOut(delay);
    // The rooms are swapped only after the fade-out has had its full 0.3 seconds.
    co_await Wait::Seconds(delay);
    currentRoom->GetNode().SetActive(false);
    destinationRoom->GetNode().SetActive(true);
    SetPlayerAtPosition(destinationPoint);
    _player->IsLeavingRoom = false;
    // Cleared only once the hero has been placed in the new room; until then ChangeRoom ignores
    // every call.
    _isChangingRoom = false;
    StartRoutine(FadeIn(delay));
}

Routine EnvironmentTownManager::FadeIn(float delay) {
    SceneFader->FadeIn(delay);
    co_await Wait::Seconds(delay);
    // FadeOutAndChangeRoom switched the canvas on before fading out, so it stays on for about 0.6
    // seconds, 0.3 each way.
    SceneFader->FadeCanvas->SetEnabled(false);
}
