/*
 * Runs the start-up of the heads-up display and what it shows. OnCreate finds the hero and the
 * cameras and subscribes to events of the player and the current character; OnFirstFrame then
 * restores the saved skill and minimap size, fills the bars and picks the music. After that,
 * changes arrive in two ways: events refresh the bars, the enemy bar, the damage indicators and
 * the level-up indicator, while OnFrame polls the fight keys, the minimap zoom and the interaction
 * key. Potion counts are read again when RefreshPotionsText is called.
 */
#include "ui/shell/hud/UIManager.h"

#include "combat/hero/Player.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "services/MusicPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/loot/UILootContainerPopup.h"
#include "ui/kit/UIFader.h"
#include "ui/kit/UIFillImage.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIMainMessage.h"
#include "ui/kit/UITouchAction.h"
#include "ui/kit/UITouchKey.h"
#include "ui/kit/UIYesNoPopup.h"
#include "ui/shell/hud/UICharacterDamageDisplay.h"
#include "ui/shell/hud/UIDiedPopup.h"
#include "ui/shell/hud/UIEnemyInfoBar.h"
#include "ui/shell/hud/UISkillBar.h"

namespace {

constexpr float SAFE_AREA_REFRESH_SECONDS = 2;
/// Degrees to either side of the hero's gaze.
constexpr float FRONT_ANGLE = 45;
// Measured from straight ahead like FRONT_ANGLE, so each side covers the 90 degrees from 45 to
// 135, and the back takes the remaining 90.
constexpr float SIDE_ANGLE = 135;

// A reference to the global character, not a copy, so each read sees the present health, mana and
// points.
CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;

// Moves the elements sideways only: each keeps its own height on the screen.
void PinTo(float x, const std::vector<Ref<Element>>& elements) {
    for (Element* element : elements)
        element->SetScreenPosition({x, element->ScreenPosition().y});
}

} // namespace

// Binds each field under a quoted name. The name is plain text, so renaming a member in code does
// not rename it here.
void UIManager::Describe(Fields& fields) {
    fields("MainCanvas", MainCanvas);
    fields("FightModeCanvas", FightModeCanvas);
    fields("MiniMapCanvas", MiniMapCanvas);
    fields("JoystickCanvas", JoystickCanvas);
    fields("KeyboardModeLeft", KeyboardModeLeft);
    fields("KeyboardModeRight", KeyboardModeRight);
    fields("LeftSideSafeZoneObjects", LeftSideSafeZoneObjects);
    fields("RightSideSafeZoneObjects", RightSideSafeZoneObjects);

    fields("CharacterWindowPrefab", CharacterWindowPrefab);
    fields("SettingsPopupPrefab", SettingsPopupPrefab);
    fields("ResourcePopupPrefab", ResourcePopupPrefab);
    fields("LootContainerPopupPrefab", LootContainerPopupPrefab);
    fields("MapPopupPrefab", MapPopupPrefab);
    fields("ServiceWindowPrefabs", ServiceWindowPrefabs);
    fields("YesNoPopupPrefab", YesNoPopupPrefab);
    fields("DiedPopupPrefab", DiedPopupPrefab);

    fields("ScreenCharacterButton", ScreenCharacterButton);
    fields("SwitchTargetButton", SwitchTargetButton);
    fields("BlockButton", BlockButton);
    fields("MiniMapZoomInButton", MiniMapZoomInButton);
    fields("MiniMapZoomOutButton", MiniMapZoomOutButton);
    fields("SettingsButton", SettingsButton);
    fields("ResourcesButton", ResourcesButton);
    fields("ExitButton", ExitButton);
    fields("EnvironmentInteractionButton", EnvironmentInteractionButton);
    fields("MainAttackActionButton", MainAttackActionButton);
    fields("HealthPotionActionButton", HealthPotionActionButton);
    fields("ManaPotionActionButton", ManaPotionActionButton);

    fields("CharacterPortrait", CharacterPortrait);
    fields("CharacterHealthBar", CharacterHealthBar);
    fields("CharacterManaBar", CharacterManaBar);
    fields("ExpBar", ExpBar);
    fields("HealthPotionText", HealthPotionText);
    fields("ManaPotionText", ManaPotionText);
    fields("LevelUpIndicator", LevelUpIndicator);
    fields("SkillBar", SkillBar);
    fields("EnemyInfoBar", EnemyInfoBar);
    fields("MainMessage", MainMessage);
    fields("CharacterDamageDisplay", CharacterDamageDisplay);
    fields("DamageIndicatorFront", DamageIndicatorFront);
    fields("DamageIndicatorLeft", DamageIndicatorLeft);
    fields("DamageIndicatorRight", DamageIndicatorRight);
    fields("DamageIndicatorBack", DamageIndicatorBack);

    // These methods are reached by name. The other keys get their listeners in ListenToKeys.
    fields.Handler("MiniMapClicked", &UIManager::MiniMapClicked);
    fields.Handler("EnvironmentInteractionButtonClicked", &UIManager::EnvironmentInteractionButtonClicked);
    fields.Handler("SettingsWindowClose", &UIManager::SettingsWindowClose);
    fields.Handler("AttackButtonPressed", &UIManager::AttackButtonPressed);
}

// The player must be in the scene by now, because its events are subscribed to straight after the
// search.
void UIManager::OnCreate() {
    _player = Player::Find();
    _playerCamera = Scene::FindWithTag<Camera>("PlayerCamera");
    _miniMapCamera = Scene::FindWithTag<Camera>("MiniMapCamera");
    _weaponsCamera = Scene::FindWithTag<Camera>("WeaponsCamera");

    _player->onAttackAnimationStarted.AddListener(this, &UIManager::PlayerAttackAnimationStarted);
    _player->onSwitchCurrentEnemy.AddListener(this, &UIManager::SwitchCurrentEnemy);
    _player->onGetHit.AddListener(this, &UIManager::PlayerGetHit);
    _player->onDie.AddListener(this, &UIManager::ManageCharacterDie);
    hero.onCurrentHealthChange.AddListener(this, &UIManager::ManageCharacterHealthBar);
    hero.onCurrentManaChange.AddListener(this, &UIManager::ManageCharacterManaBar);
    hero.onExperienceChange.AddListener(this, &UIManager::ManageCharacterExperience);
    hero.onLevelChange.AddListener(this, &UIManager::ManageCharacterLevelUp);
    hero.onQuestProgressChange.AddListener(this, &UIManager::ManageQuestProgressChange);
    hero.onQuestChange.AddListener(this, &UIManager::ManageQuestChange);
}

// The order matters. The saved skill goes to the caster first, because ManageActionButtons decides
// whether it can stay or gives way to the basic attack. The weapon is switched before that too, as
// in ScreenCharacterClose, since the bar and the block button are set up for the hero as he is
// armed.
void UIManager::OnFirstFrame() {
    _player->SkillCaster().CurrentSkillTemplate = AdventureProgressManager::CurrentSkillTemplate;
    _player->SkillCaster().CurrentSkill = AdventureProgressManager::CurrentSkill;
    _player->SwitchWeapon();
    // Goes through the clamp, so a stored size outside the zoom range is corrected at once, both
    // on the camera and in the stored progress.
    SetMiniMapSize(AdventureProgressManager::MiniMapCameraSize);
    ShowPortrait();
    ListenToKeys();
    ManageActionButtons();
    ApplyControlMode();
    ResetBars();
    ManageLevelUpIndicator();
    RefreshPotionsText();

    if (AdventureProgressManager::IsInTown)
        MusicPlayer::Instance->PlayTownClip();
    else
        MusicPlayer::Instance->PlayDungeonClip();
    UIGamepadAssistant::Instance->ResetCursor();
    UIGamepadAssistant::Instance->IsMainGameScreen = true;
}

void UIManager::OnFrame() {
    // The safe area can change during play, for instance when a phone is turned round, so it is
    // read again about every 2 seconds rather than once.
    if (Time::Now() > _lastSafeAreaRefresh + SAFE_AREA_REFRESH_SECONDS)
        PinToSafeArea();
    // The key is polled as held, which can be true for many frames in a row. The other conditions
    // keep the question from being opened while a window is in transit or a scene is loading.
    if (Input::IsHeld("Escape") && MainCanvas->IsRunning() && !UIWindow::IsAnyInTransit() && !Scene::IsLoading())
        ExitScene();
    PollFightKeys();
    PollMiniMapZoom();
    ManageInteractionKey();
}

void UIManager::ShowMessage(std::string text, float fontSize, float fadeIn, float hold, float fadeOut) {
    MainMessage->ShowMessage(std::move(text), fontSize, fadeIn, hold, fadeOut);
}

void UIManager::ShowPortrait() {
    // Matches by bare sprite name. If no portrait matches, the image keeps the sprite it had; if
    // several do, the last one stays.
    for (const Asset<Sprite>& portrait : AssetManager::Instance->CharacterPortraits) {
        if (AssetManager::SpriteList::BareName(portrait) == hero.BaseData->PortraitSprite)
            CharacterPortrait->Sprite = portrait;
    }
}

// Used at the start, when the bars have no earlier value to move on from. Later changes go through
// Refresh in the handlers below.
void UIManager::ResetBars() {
    CharacterHealthBar->Reset(hero.CurrentHealth(), hero.MaxHealth());
    CharacterManaBar->Reset(hero.CurrentMana(), hero.MaxMana());
    ExpBar->Reset(hero.BaseData->Experience, hero.NextLevelExp());
}

void UIManager::ManageCharacterHealthBar() {
    CharacterHealthBar->Refresh(hero.CurrentHealth(), hero.MaxHealth());
}

void UIManager::ManageCharacterManaBar() {
    CharacterManaBar->Refresh(hero.CurrentMana(), hero.MaxMana());
}

void UIManager::ManageCharacterExperience() {
    ExpBar->Refresh(hero.BaseData->Experience, hero.NextLevelExp());
}

// Experience is counted against a new goal after a level, so the bar is reset instead of
// refreshed. ManageLevelUpSkills may go on to rebuild the skill bar.
void UIManager::ManageCharacterLevelUp() {
    ManageLevelUpIndicator();
    ExpBar->Reset(hero.BaseData->Experience, hero.NextLevelExp());
    ManageLevelUpSkills();
}

void UIManager::ManageLevelUpIndicator() {
    // There may be no current quest, so the pointer is tested before the quest is asked.
    const bool hasFinishedQuest = hero.CurrentQuestData && hero.CurrentQuestData->IsCompleted();
    // Lit for either reason: unspent points or a finished quest. With 0 points and a completed
    // quest it still shows.
    LevelUpIndicator->SetActive(hero.BaseData->AvailablePoints > 0 || hasFinishedQuest);
}

// Amounts are read only when this is called: at the start, after a potion key is used, and when a
// loot or service window closes.
void UIManager::RefreshPotionsText() {
    using enum GameGlobals::ResourceDictionary;
    HealthPotionText->Text = std::to_string(GameGlobalData::GetResourceAmount(HealthPotion));
    ManaPotionText->Text = std::to_string(GameGlobalData::GetResourceAmount(ManaPotion));
}

void UIManager::SwitchCurrentEnemy() {
    EnemyInfoBar->ShowEnemy(_player->CurrentFightEnemy());
}

// Picks one of four indicators from the direction of the blow. An angle of 30 shows the front, -90
// the left, 135 still the right, and 170 or -170 the back.
void UIManager::PlayerGetHit(int damage, Vec3 source) {
    const Node& body = _player->GetNode();
    // The angle lies between the hero's forward direction and the line from him to the source,
    // taken around the up axis. Its sign tells the sides apart: below zero is left.
    const float angle = GameGlobals::AngleOffAroundAxis(source - body.Position(), body.Forward(), Axis::UP, false);
    CharacterDamageDisplay->ShowDamage(damage);
    if (std::abs(angle) <= FRONT_ANGLE)
        DamageIndicatorFront->Show();
    else if (std::abs(angle) <= SIDE_ANGLE)
        (angle < 0 ? DamageIndicatorLeft : DamageIndicatorRight)->Show();
    else
        DamageIndicatorBack->Show();
}

// A notch lies on one side only: when it is on the left, the right side has the screen's full width.
void UIManager::PinToSafeArea() {
    // On a screen 2400 wide with a notch of 100 on the left, the left objects go to 100 and the
    // right ones to 2400. With the notch on the right, Min.x is 0 and Max.x 2300, so they go to 0
    // and 2300.
    const Screen::Area safe = Screen::SafeArea();
    PinTo(safe.Min.x, LeftSideSafeZoneObjects);
    PinTo(safe.Min.x == 0 ? safe.Max.x : Screen::Width(), RightSideSafeZoneObjects);
    // Starts the next 2 second wait that OnFrame checks.
    _lastSafeAreaRefresh = Time::Now();
}
