/*
 * Opens the windows over the scene and halts play beneath them. OpenPopup adds the listener that
 * resumes play, and callers add listeners of their own for what the window may have changed, such
 * as equipment, settings or potions. SetPlaying turns the cameras, canvases and joystick off and
 * on as one.
 */
#include "ui/shell/hud/UIManager.h"

#include "combat/hero/Player.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "props/Interactable.h"
#include "props/LootContainer.h"
#include "services/MusicPlayer.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/loot/UILootContainerPopup.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIYesNoPopup.h"
#include "ui/shell/hud/UIDiedPopup.h"
#include "world/SceneFade.h"
#include "world/minimap/MiniMapCamera.h"

// Defined in this file and not in the header, so only code here can open a window of a new type
// with it. Other files go through the public methods.
template <class Window>
Window& UIManager::OpenPopup(const Template<Window>& prefab) {
    Window& window = UIWindow::Open(prefab, MainCanvas);
    window.onClosed.AddListener(this, &UIManager::AfterPopupClose);
    PrepareForPopup();
    return window;
}

Event<>& UIManager::OpenDungeonPicker(const Template<>& window) {
    return OpenPopup(window.As<UIWindow>()).onClosed;
}

void UIManager::PrepareForPopup() {
    // Attacking and blocking normally end when a key is released. Ending them here keeps the hero
    // from going on behind the window.
    _player->StopAttacking();
    _player->StopBlocking();
    SetPlaying(false);
}

void UIManager::AfterPopupClose() {
    SetPlaying(true);
}

void UIManager::SetPlaying(bool isPlaying) {
    for (Camera* camera : {_playerCamera, _miniMapCamera, _weaponsCamera})
        camera->SetEnabled(isPlaying);
    // In keys mode the joystick must stay hidden when play resumes, so the mode is asked as well.
    JoystickCanvas->SetEnabled(isPlaying && _currentControlMode == GameGlobals::ControlModes::Joystick);
    FightModeCanvas->GetNode().SetActive(isPlaying);
    MiniMapCanvas->GetNode().SetActive(isPlaying);
    UIGamepadAssistant::Instance->IsMainGameScreen = isPlaying;
}

// Reached from the exit button and from Escape. The scene changes only on yes; any other way of
// closing the question just resumes play.
void UIManager::ExitScene() {
    UIYesNoPopup& question = OpenPopup(YesNoPopupPrefab);
    question.PopupText->Text = "Are you sure you want to leave the dungeon?";
    question.onYesClicked.AddListener(this, [] { SceneFlow::GoTo(SceneFlow::START_SCREEN); });
}

void UIManager::ScreenCharacterButtonClicked() {
    OpenPopup(CharacterWindowPrefab).onClosed.AddListener(this, &UIManager::ScreenCharacterClose);
}

// The window can change equipment, skills and points, so all three are brought up to date. The
// weapon goes first, since the bar and the block button are then set up for it.
void UIManager::ScreenCharacterClose() {
    _player->SwitchWeapon();
    ManageActionButtons();
    ManageLevelUpIndicator();
}

void UIManager::SettingsButtonPressed() {
    OpenPopup(SettingsPopupPrefab).onClosed.AddListener(this, &UIManager::SettingsPopupClosed);
}

void UIManager::ResourcesButtonPressed() {
    OpenPopup(ResourcePopupPrefab);
}

void UIManager::MiniMapClicked() {
    OpenPopup(MapPopupPrefab).onClosed.AddListener(this, &UIManager::MapPopupClosed);
}

// Undoes what UIMapPopup did to the shared camera. The popup left the stored size alone, so the
// earlier zoom can be read back from it.
void UIManager::MapPopupClosed() {
    _miniMapCamera->GetNode().Require<MiniMapCamera>().FollowPlayer = true;
    SetMiniMapSize(AdventureProgressManager::MiniMapCameraSize);
}

// Loot and alchemy both bring potions.
// A window opened as the room fades away would pause the fade, and stay hidden behind the black.
void UIManager::EnvironmentInteractionButtonClicked() {
    if (SceneFade::IsAnyCoveringScreen())
        return;
    const Interactable* service = _player->CurrentInteractable();
    if (_player->CurrentLootContainer()) {
        auto& window = OpenPopup(LootContainerPopupPrefab);
        // Set after the window has been opened, so the popup cannot count on it while it is being
        // created.
        window.SourceLootContainer = _player->CurrentLootContainer();
        // A container has the one key for itself: services are looked at only when there is none.
        window.onClosed.AddListener(this, &UIManager::LootContainerClose);
    } else if (service && ServiceWindowPrefabs.contains(service->InteractableType)) {
        // The test above makes this lookup certain to succeed. A service type with no window
        // listed opens nothing.
        UIWindow& window = OpenPopup(ServiceWindowPrefabs.at(service->InteractableType));
        window.onClosed.AddListener(this, &UIManager::RefreshPotionsText);
    }
}

void UIManager::ManageCharacterDie() {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    // A further death event for a hero already marked dead must not play the clip again or open a
    // second popup.
    if (hero.BaseData->IsDead)
        return;
    hero.Die();
    MusicPlayer::Instance->PlayDeathClip();
    // Reuses the portrait that ShowPortrait chose for the display.
    OpenPopup(DiedPopupPrefab).PortraitImage->Sprite = CharacterPortrait->Sprite;
}
