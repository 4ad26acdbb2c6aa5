/*
 * Ties the hero, the on-screen keys and the windows together in one class. Describe binds the
 * public fields and a few handlers by name, while the player and the cameras are looked up in
 * OnCreate. Key presses and hero events enter through private handlers, which act on the player
 * and refresh the displays. Windows go through OpenPopup, which halts play until the closing event
 * of the window resumes it.
 */
#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "services/Hud.h"
#include "state/GameGlobals.h"

// Declarations are enough here, because the members hold these types through Ref and Template. A
// source file that uses one of them includes its full header.
class Camera;
class Canvas;
class Element;
class Image;
class Label;
class Player;
class SkillTemplate;
class UICharacterDamageDisplay;
class UIDiedPopup;
class UIEnemyInfoBar;
class UILootContainerPopup;
class UIFader;
class UIFillImage;
class UIMainMessage;
class UISkillBar;
class UISkillButton;
class UITouchAction;
class UITouchKey;
class UIWindow;
class UIYesNoPopup;
struct CharacterSkillCompleteDTO;
struct ItemDTO;

/// The heads-up display of the dungeon, the arena and the town. UIManager.cpp has its start and its displays,
/// UIManagerKeys.cpp the keys of play, UIManagerSkills.cpp the skill bar, and UIManagerWindows.cpp what it opens.
class UIManager : public Hud {
public:
    /// The parent of every window that opens over the scene.
    Ref<Canvas> MainCanvas;
    // Hidden together with the minimap while a window is open; see SetPlaying.
    Ref<Canvas> FightModeCanvas;
    Ref<Canvas> MiniMapCanvas;
    // Shown only in joystick mode, and then only while no window has halted play.
    Ref<Canvas> JoystickCanvas;
    // The two keyboard halves are switched on and off together, opposite to the joystick.
    Ref<Node> KeyboardModeLeft;
    Ref<Node> KeyboardModeRight;
    // PinToSafeArea overwrites the x of these elements again and again, so a horizontal position
    // set elsewhere does not last. The y is left alone.
    std::vector<Ref<Element>> LeftSideSafeZoneObjects;
    std::vector<Ref<Element>> RightSideSafeZoneObjects;

    Template<UIWindow> CharacterWindowPrefab;
    Template<UIWindow> SettingsPopupPrefab;
    Template<UIWindow> ResourcePopupPrefab;
    Template<UILootContainerPopup> LootContainerPopupPrefab;
    Template<UIWindow> MapPopupPrefab;
    /// The window of each kind of service object.
    std::map<GameGlobals::InteractableTypes, Template<UIWindow>> ServiceWindowPrefabs;
    Template<UIYesNoPopup> YesNoPopupPrefab;
    Template<UIDiedPopup> DiedPopupPrefab;

    // Most of these keys act through listeners added in ListenToKeys. The block and zoom keys are
    // also polled each frame for being held down.
    Ref<UITouchKey> ScreenCharacterButton;
    Ref<UITouchKey> SwitchTargetButton;
    Ref<UITouchKey> BlockButton;
    Ref<UITouchKey> MiniMapZoomInButton;
    Ref<UITouchKey> MiniMapZoomOutButton;
    Ref<UITouchKey> SettingsButton;
    Ref<UITouchKey> ResourcesButton;
    Ref<UITouchKey> ExitButton;
    Ref<UITouchKey> EnvironmentInteractionButton;
    // These three carry a cooldown as well, and PollFightKeys ignores them until it has run out.
    Ref<UITouchAction> MainAttackActionButton;
    Ref<UITouchAction> HealthPotionActionButton;
    Ref<UITouchAction> ManaPotionActionButton;

    Ref<Image> CharacterPortrait;
    Ref<UIFillImage> CharacterHealthBar;
    Ref<UIFillImage> CharacterManaBar;
    Ref<UIFillImage> ExpBar;
    Ref<Label> HealthPotionText;
    Ref<Label> ManaPotionText;
    Ref<Node> LevelUpIndicator;
    Ref<UISkillBar> SkillBar;
    Ref<UIEnemyInfoBar> EnemyInfoBar;
    Ref<UIMainMessage> MainMessage;
    Ref<UICharacterDamageDisplay> CharacterDamageDisplay;
    Ref<UIFader> DamageIndicatorFront;
    Ref<UIFader> DamageIndicatorLeft;
    Ref<UIFader> DamageIndicatorRight;
    Ref<UIFader> DamageIndicatorBack;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowMessage(std::string text, float fontSize, float fadeIn, float hold, float fadeOut) override;
    void ExitScene() override;
    // Returns the closing event of the opened window, so the caller can add its own listener
    // beside the one that resumes play.
    Event<>& OpenDungeonPicker(const Template<>& window) override;

    /// Stops the cameras, the hero's hands and the controls for as long as a window is open.
    void PrepareForPopup();
    // Undoes the halt but does not take up an attack or block again: the hero stays idle until a
    // key is pressed.
    void AfterPopupClose();

    /// Rebuilds the skill bar from the hero's weapon and slots.
    void ManageActionButtons();
    // A null weapon means bare hands, which is checked as the item type None.
    static bool IsSkillValid(const SkillTemplate& skill, const ItemDTO* weapon);

private:
    // Defined in UIManagerKeys.cpp, so only the code there can build one.
    struct Potion;

    // Displays.
    void ShowPortrait();
    void ResetBars();
    void ManageCharacterHealthBar();
    void ManageCharacterManaBar();
    void ManageCharacterExperience();
    void ManageCharacterLevelUp();
    void ManageLevelUpIndicator();
    // A finished quest lights the level-up indicator as well, so both quest events lead to the
    // same refresh.
    void ManageQuestProgressChange() { ManageLevelUpIndicator(); }
    void ManageQuestChange() { ManageLevelUpIndicator(); }
    void RefreshPotionsText();
    void SwitchCurrentEnemy();
    void PlayerGetHit(int damage, Vec3 source);
    void PinToSafeArea();

    // Keys.
    void ListenToKeys();
    void ApplyControlMode();
    void SetJoystickControlMode();
    void SetKeysControlMode();
    void PollFightKeys();
    void PollMiniMapZoom();
    void SetMiniMapSize(float size);
    void ManageInteractionKey();
    void PlayerAttackAnimationStarted();
    void AttackButtonReleased();
    void BlockButtonReleased();
    void SwitchTargetButtonPressed();
    void UseHealthPotion();
    void UseManaPotion();
    void UsePotion(const Potion& potion);
    // Shows the player a short message saying why a key did nothing.
    void Refuse(std::string reason);

    // Skills.
    void SkillButtonPressed(UISkillButton& button, Template<SkillTemplate> skillTemplate,
                            std::shared_ptr<CharacterSkillCompleteDTO> skill);
    void FillSkillButtons(const ItemDTO* weapon);
    void ManageSkillBarSelection();
    void ManageLevelUpSkills();
    // Counts from 0, while SkillSlotNumber counts from 1. Gives -1 when no slot is free.
    static int FirstAvailableSkillSlotIndex();

    // Windows.
    template <class Window>
    Window& OpenPopup(const Template<Window>& prefab);
    // The one switch behind PrepareForPopup and AfterPopupClose.
    void SetPlaying(bool isPlaying);
    void ScreenCharacterButtonClicked();
    void ScreenCharacterClose();
    void SettingsButtonPressed();
    // AfterPopupClose listens to the same event. Either order ends with the right joystick state,
    // since SetPlaying reads the mode that ApplyControlMode stores.
    void SettingsPopupClosed() { ApplyControlMode(); }
    void SettingsWindowClose() { AfterPopupClose(); }
    void LootContainerClose() { RefreshPotionsText(); }
    // Empty because PollFightKeys starts attacks by asking whether the key is held. Describe still
    // binds the name.
    void AttackButtonPressed() {}
    void ResourcesButtonPressed();
    void MiniMapClicked();
    void MapPopupClosed();
    void EnvironmentInteractionButtonClicked();
    void ManageCharacterDie();

    // Becomes null once the hero is gone, which the key release handlers test for.
    Ref<Player> _player;
    Ref<Camera> _playerCamera;
    Ref<Camera> _miniMapCamera;
    Ref<Camera> _weaponsCamera;
    // The mode last applied, which can differ from the setting while the settings window is open.
    GameGlobals::ControlModes _currentControlMode = GameGlobals::ControlModes::Joystick;
    /// Where the gamepad cursor stood before the interaction key drew it away.
    Ref<UITouchKey> _lastTouchKey;
    // Starts at 0, so the first pinning comes as soon as the clock is past the refresh interval.
    float _lastSafeAreaRefresh = 0;
};
