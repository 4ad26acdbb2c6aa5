/*
 * Turns the state of the on-screen keys into actions of the hero. ListenToKeys subscribes to
 * presses and releases once, at the start, while OnFrame calls the polling methods for keys that
 * act as long as they are held. Attacks and blocks begin in PollFightKeys and end in the release
 * handlers. Cooldowns kept by the keys themselves limit how often a held key acts, and both
 * potions share one path through UsePotion.
 */
#include "ui/shell/hud/UIManager.h"

#include "combat/hero/Player.h"
#include "data/AccountResourceManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "props/Interactable.h"
#include "props/LootContainer.h"
#include "services/UISFXPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIMainMessage.h"
#include "ui/kit/UITouchAction.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/hud/UISkillBar.h"

namespace {

// A smaller camera size shows less of the level, so this is the nearest view and 80 the widest.
constexpr float CLOSEST_MINIMAP_SIZE = 25;
constexpr float WIDEST_MINIMAP_SIZE = 80;
// Size units per second: going from 25 to 80 takes 2.75 seconds.
constexpr float MINIMAP_ZOOM_SPEED = 20;

constexpr float REFUSAL_FONT_SIZE = 80;
/// Each of its fading in, holding and fading out.
constexpr float REFUSAL_SECONDS = 0.5f;
// Seconds before a refused potion key answers again.
constexpr float REFUSED_POTION_COOLDOWN = 1;

// Progress reaches 1 when the cooldown is over.
bool IsReady(const UITouchAction& key) {
    return key.CooldownProgress() >= 1;
}

} // namespace

/// What sets one kind of potion apart from the other, for the hero as he is now.
struct UIManager::Potion {
    // Both callers fill this struct by position. Swapping two neighbours of the same type, such as
    // the texts or Current and Max, would still compile, so keep the order in step with
    // UseHealthPotion and UseManaPotion.
    GameGlobals::ResourceDictionary Resource;
    UITouchAction& Key;
    const char* NoneLeft;
    const char* NotNeeded;
    int Current;
    int Max;
    // A fraction of Max, not a number out of 100: 0.25 with a Max of 180 gives back 45.
    float Share;
    float Cooldown;
    // A plain function pointer, so it takes static functions and no object.
    void (*Regenerate)(int amount);
};

void UIManager::ListenToKeys() {
    ScreenCharacterButton->onActionPressed.AddListener(this, &UIManager::ScreenCharacterButtonClicked);
    // For attack and block only the release is listened to, because their start is polled in
    // PollFightKeys.
    MainAttackActionButton->onActionReleased.AddListener(this, &UIManager::AttackButtonReleased);
    BlockButton->onActionReleased.AddListener(this, &UIManager::BlockButtonReleased);
    SwitchTargetButton->onActionPressed.AddListener(this, &UIManager::SwitchTargetButtonPressed);
    SettingsButton->onActionPressed.AddListener(this, &UIManager::SettingsButtonPressed);
    ExitButton->onActionPressed.AddListener(this, &UIManager::ExitScene);
    ResourcesButton->onActionPressed.AddListener(this, &UIManager::ResourcesButtonPressed);
    for (UISkillButton* button : SkillBar->AllButtons())
        button->onButtonPressed.AddListener(this, &UIManager::SkillButtonPressed);
}

void UIManager::ApplyControlMode() {
    if (GameGlobalData::Settings.ControlMode == GameGlobals::ControlModes::Joystick)
        SetJoystickControlMode();
    else
        SetKeysControlMode();
}

void UIManager::SetJoystickControlMode() {
    // Remembered for SetPlaying, which must know after a window closes whether the joystick comes
    // back.
    _currentControlMode = GameGlobals::ControlModes::Joystick;
    _player->SwitchControlMode(_currentControlMode);
    JoystickCanvas->SetEnabled(true);
    KeyboardModeLeft->SetActive(false);
    KeyboardModeRight->SetActive(false);
}

// The turn keys show even in a fight: a hero who cannot turn cannot face a second enemy.
void UIManager::SetKeysControlMode() {
    _currentControlMode = GameGlobals::ControlModes::Keys;
    _player->SwitchControlMode(_currentControlMode);
    JoystickCanvas->SetEnabled(false);
    KeyboardModeLeft->SetActive(true);
    KeyboardModeRight->SetActive(true);
}

void UIManager::PollFightKeys() {
    // The state tests keep a held key from starting the same action again each frame. The attack
    // cooldown holds back blocking too, so a block cannot cut into a swing that is still running.
    if (!_player->IsBlocking() && !_player->IsAttacking() && IsReady(*MainAttackActionButton)) {
        // With both keys held, the attack wins.
        if (MainAttackActionButton->IsPressed())
            _player->StartAttacking();
        else if (BlockButton->IsPressed())
            _player->StartBlocking();
    }
    if (HealthPotionActionButton->IsPressed() && IsReady(*HealthPotionActionButton))
        UseHealthPotion();
    if (ManaPotionActionButton->IsPressed() && IsReady(*ManaPotionActionButton))
        UseManaPotion();
}

void UIManager::PollMiniMapZoom() {
    // The difference is 1 for zooming out, -1 for zooming in, and 0 when neither or both are held,
    // in which case nothing is done. Multiplying by the frame time keeps the speed the same at any
    // frame rate.
    if (const int direction = MiniMapZoomOutButton->IsPressed() - MiniMapZoomInButton->IsPressed())
        SetMiniMapSize(_miniMapCamera->Size + direction * MINIMAP_ZOOM_SPEED * Time::Delta());
}

void UIManager::SetMiniMapSize(float size) {
    _miniMapCamera->Size = glm::clamp(size, CLOSEST_MINIMAP_SIZE, WIDEST_MINIMAP_SIZE);
    // Stores the clamped size, not the one asked for, so that the next scene and the closing map
    // window start from a valid value. A request for 90 is stored as 80.
    AdventureProgressManager::MiniMapCameraSize = _miniMapCamera->Size;
}

// Acts only when the key has to appear or vanish. Without the early return the cursor would be
// pulled to the key on every frame, and _lastTouchKey would be overwritten with the key itself.
void UIManager::ManageInteractionKey() {
    const LootContainer* container = _player->CurrentLootContainer();
    const Interactable* service = _player->CurrentInteractable();
    UITouchKey& key = *EnvironmentInteractionButton;
    const bool isWanted = container || service;
    if (isWanted == key.GetNode().IsActive())
        return;

    key.GetNode().SetActive(isWanted);
    UIGamepadAssistant& cursor = *UIGamepadAssistant::Instance;
    if (isWanted) {
        key.Caption().Text = service ? service->InteractionMessage : container->InteractionMessage;
        // Must be read before the cursor moves, or the old place would be lost.
        _lastTouchKey = cursor.CurrentTouchKey();
        cursor.SetCursorToTargetTouchKey(key);
    } else {
        key.Caption().Text.clear();
        // Takes the remembered key and clears it in one step, so it is used once. If the cursor
        // stood on no key before, it is left where it is.
        if (UITouchKey* before = std::exchange(_lastTouchKey, nullptr))
            cursor.SetCursorToTargetTouchKey(*before);
    }
}

void UIManager::PlayerAttackAnimationStarted() {
    // The cooldown lasts as long as the animation, so PollFightKeys lets the next attack begin
    // when this one ends.
    MainAttackActionButton->StartCooldown(_player->CurrentAttackAnimationLength());
}

// Keys are also released as the scene goes, when the hero may have gone before them.
void UIManager::AttackButtonReleased() {
    if (_player && _player->IsAttacking())
        _player->StopAttacking();
}

void UIManager::BlockButtonReleased() {
    if (_player && _player->IsBlocking())
        _player->StopBlocking();
}

void UIManager::SwitchTargetButtonPressed() {
    // Without an enemy to aim at, the press gives a message instead of changing the lock.
    if (_player->TargetableEnemies().empty())
        Refuse("No Enemies");
    else
        _player->LockUnlockEnemy();
}

void UIManager::UseHealthPotion() {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    UsePotion({GameGlobals::ResourceDictionary::HealthPotion, *HealthPotionActionButton, "No health potions",
               "Full health", hero.CurrentHealth(), hero.MaxHealth(), GameGlobals::POTION_HEALTH_PERCENT_REGENERATION,
               GameGlobals::POTION_HEALTH_COOLDOWN, Player::RegenerateHealth});
}

void UIManager::UseManaPotion() {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    UsePotion({GameGlobals::ResourceDictionary::ManaPotion, *ManaPotionActionButton, "No mana potions", "Full mana",
               hero.CurrentMana(), hero.MaxMana(), GameGlobals::POTION_MANA_PERCENT_REGENERATION,
               GameGlobals::POTION_MANA_COOLDOWN, Player::RegenerateMana});
}

// Having none is reported before being full: with no potions and full health the text is the one
// for none left.
void UIManager::UsePotion(const Potion& potion) {
    const bool hasOne = GameGlobalData::GetResourceAmount(potion.Resource) > 0;
    if (!hasOne || potion.Current == potion.Max) {
        Refuse(hasOne ? potion.NotNeeded : potion.NoneLeft);
        // The key is polled every frame, so without this cooldown a held key would send the
        // refusal again on each one.
        potion.Key.StartCooldown(REFUSED_POTION_COOLDOWN);
    } else {
        // Exactly one potion is spent, and only after the checks above, so a refused use costs
        // nothing.
        AccountResourceManager::ModifyAccountResourceByAmount(potion.Resource, -1);
        potion.Regenerate(RoundToInt(potion.Share * static_cast<float>(potion.Max)));
        UISFXPlayer::Instance->PlayPotion();
        potion.Key.StartCooldown(potion.Cooldown);
    }
    // Runs after a refusal too, which brings the shown count in line with the stored amount.
    RefreshPotionsText();
}

void UIManager::Refuse(std::string reason) {
    // The message takes 1.5 seconds in all.
    MainMessage->ShowMessage(std::move(reason), REFUSAL_FONT_SIZE, REFUSAL_SECONDS, REFUSAL_SECONDS, REFUSAL_SECONDS);
}
