#pragma once

#include "engine/scene/Template.h"

class Canvas;
class Image;
class Label;
class UIAdventureDungeonPanel;
class UIArenaPanel;
class UIChooseCharacterButton;
class UINewCharacterPopup;
class UITouchKey;
class UIWindow;
class UIYesNoPopup;
struct CharacterDTO;

/// The hub between runs: the player chooses, makes, dismisses and revives heroes here, and sends one on its way.
class UIStartScreen : public Component {
public:
    std::vector<Ref<UIChooseCharacterButton>> CharacterButtons;
    Ref<Node> SelectionFrame;
    Ref<UITouchKey> NewCharacterButton;
    Ref<Image> NewCharacterButtonImage;
    /// Says what to do while no hero is chosen.
    Ref<Node> Invitation;

    // All that needs a chosen hero lies under one of the two panels.
    Ref<Node> LeftPanel;
    Ref<Node> RightPanel;
    Ref<Image> SelectedCharacterPortrait;
    Ref<Label> SelectedCharacterName;
    Ref<Node> LevelUpIndicator;
    Ref<UIAdventureDungeonPanel> AdventureDungeonPanel;
    Ref<UITouchKey> TownButton;
    Ref<UIArenaPanel> ArenaPanel;
    Ref<Node> RevivePanel;
    Ref<Label> ReviveTimeText;

    Template<UINewCharacterPopup> NewCharacterPopupPrefab;
    Template<UIYesNoPopup> YesNoPopupPrefab;
    Template<UIWindow> CharacterWindowPrefab;
    Template<UIWindow> StashWindowPrefab;
    Template<UIWindow> ShopWindowPrefab;
    Template<UIWindow> CraftWindowPrefab;
    Template<UIWindow> AlchemyWindowPrefab;
    Template<UIWindow> SettingsPopupPrefab;
    Template<UIWindow> ResourcePopupPrefab;
    Template<UIWindow> ArenaPickerPopupPrefab;
    Template<UIWindow> ArenaRewardPopupPrefab;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Lists the heroes anew; the chosen one stays chosen.
    void Refresh();
    void ManageLevelUpIndicator();

    void CharacterDetailsClicked() { Open(CharacterWindowPrefab); }
    void StashClicked() { Open(StashWindowPrefab); }
    void ShopClicked() { Open(ShopWindowPrefab); }
    void CraftClicked();
    void AlchemyClicked();
    void SettingsButtonClicked() { Open(SettingsPopupPrefab); }
    void ResourceButtonClicked() { Open(ResourcePopupPrefab); }
    void ArenaClicked();
    void TownClicked();
    void DismissCharacterClicked();
    void ReviveClicked();
    void ExitScene();

private:
    void Open(const Template<UIWindow>& window) const;
    void ShowPanels(bool isHeroChosen);
    void SelectCharacter(UIChooseCharacterButton& characterButton, bool forceRefresh);
    void ShowWaysOn(const CharacterDTO& hero);

    void NewCharacter();
    void CharacterCreated();
    void DismissYesClicked();
    void ExitSceneYesClicked();

    void ReviveCheck();
    void ShowReviveTime(const CharacterDTO& hero);
    void ForceReviveCharacterInitialize() { _forceReviveCharacter = true; }
    void ReviveCharacter();

    Ref<Canvas> _thisCanvas;
    /// Empty while no hero is chosen.
    std::string _selectedCharacterID;
    float _lastReviveCheck = 0;
    bool _forceReviveCharacter = false;
};
