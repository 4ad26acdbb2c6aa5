/*
 * Keeps a row of hero buttons in step with GameGlobalData::Characters and makes the pressed one
 * the current hero. _selectedCharacterID ties the steps together: Refresh clears the buttons,
 * shows the records again and reselects the hero with that ID, so code that adds or removes a hero
 * sets or clears the ID first and then calls Refresh. SelectCharacter fills and reveals the panels
 * that need a hero. OnFrame drives both the timed revival and the one earned by an advertisement.
 */
#include "ui/shell/front/UIStartScreen.h"

#include "data/GameDataManager.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/MusicPlayer.h"
#include "services/SceneFlow.h"
#include "services/UISFXPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UIAdsManager.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UITouchKey.h"
#include "ui/kit/UIYesNoPopup.h"
#include "ui/shell/front/UIAdventureDungeonPanel.h"
#include "ui/shell/front/UIArenaPanel.h"
#include "ui/shell/front/UIChooseCharacterButton.h"
#include "ui/shell/front/UINewCharacterPopup.h"
#include "ui/shell/settings/StoredSettings.h"

namespace {

// Compared with the hero's UnlockedArea: 4 keeps the arena shut, 5 opens it.
constexpr int ARENA_OPENS_AT_AREA = 5;
// Time between two passes over the dead heroes, and so also the pace at which the shown countdown
// moves.
constexpr float REVIVE_CHECK_SECONDS = 1;

// The count must be strictly below the limit, since one more hero is about to be added.
bool HasRoomForHero() {
    return std::ssize(GameGlobalData::Characters) < GameGlobals::MAX_CHARACTERS;
}

// Asked when the arena panel is drawn and again when it is clicked. Death shuts the arena whatever
// area has been reached.
bool CanEnterArena(const CharacterDTO& hero) {
    return hero.UnlockedArea >= ARENA_OPENS_AT_AREA && !hero.IsDead;
}

// The wait grows with the level and runs from the moment of death. If REVIVE_LEVEL_WAIT_TIME were
// 2, a level 3 hero would wait 6 minutes, and 4 minutes after death 2 would be left. Zero or less
// means that the wait is over.
TimeSpan TimeUntilRevival(const CharacterDTO& hero) {
    const std::int64_t wait = hero.Level * GameGlobals::REVIVE_LEVEL_WAIT_TIME * LocalClock::TICKS_PER_MINUTE;
    return {wait - (LocalClock::Ticks() - hero.LastDeadTimeTicks)};
}

} // namespace

void UIStartScreen::Describe(Fields& fields) {
    fields("CharacterButtons", CharacterButtons);
    fields("SelectionFrame", SelectionFrame);
    fields("NewCharacterButton", NewCharacterButton);
    fields("NewCharacterButtonImage", NewCharacterButtonImage);
    fields("Invitation", Invitation);
    fields("LeftPanel", LeftPanel);
    fields("RightPanel", RightPanel);
    fields("SelectedCharacterPortrait", SelectedCharacterPortrait);
    fields("SelectedCharacterName", SelectedCharacterName);
    fields("LevelUpIndicator", LevelUpIndicator);
    fields("AdventureDungeonPanel", AdventureDungeonPanel);
    fields("TownButton", TownButton);
    fields("ArenaPanel", ArenaPanel);
    fields("RevivePanel", RevivePanel);
    fields("ReviveTimeText", ReviveTimeText);
    fields("NewCharacterPopupPrefab", NewCharacterPopupPrefab);
    fields("YesNoPopupPrefab", YesNoPopupPrefab);
    fields("CharacterWindowPrefab", CharacterWindowPrefab);
    fields("StashWindowPrefab", StashWindowPrefab);
    fields("ShopWindowPrefab", ShopWindowPrefab);
    fields("CraftWindowPrefab", CraftWindowPrefab);
    fields("AlchemyWindowPrefab", AlchemyWindowPrefab);
    fields("SettingsPopupPrefab", SettingsPopupPrefab);
    fields("ResourcePopupPrefab", ResourcePopupPrefab);
    fields("ArenaPickerPopupPrefab", ArenaPickerPopupPrefab);
    fields("ArenaRewardPopupPrefab", ArenaRewardPopupPrefab);
    // These handlers are bound by name; the hero buttons and NewCharacterButton get their
    // listeners in OnCreate instead.
    fields.Handler("CharacterDetailsClicked", &UIStartScreen::CharacterDetailsClicked);
    fields.Handler("StashClicked", &UIStartScreen::StashClicked);
    fields.Handler("ShopClicked", &UIStartScreen::ShopClicked);
    fields.Handler("CraftClicked", &UIStartScreen::CraftClicked);
    fields.Handler("AlchemyClicked", &UIStartScreen::AlchemyClicked);
    fields.Handler("SettingsButtonClicked", &UIStartScreen::SettingsButtonClicked);
    fields.Handler("ResourceButtonClicked", &UIStartScreen::ResourceButtonClicked);
    fields.Handler("ArenaClicked", &UIStartScreen::ArenaClicked);
    fields.Handler("TownClicked", &UIStartScreen::TownClicked);
    fields.Handler("DismissCharacterClicked", &UIStartScreen::DismissCharacterClicked);
    fields.Handler("ReviveClicked", &UIStartScreen::ReviveClicked);
    fields.Handler("ExitScene", &UIStartScreen::ExitScene);
}

void UIStartScreen::OnCreate() {
    _thisCanvas = GetNode().Require<Canvas>();
    // OnDestroy takes this entry out again.
    UIGlobalContext::ActiveCanvas.push_back(_thisCanvas);
    ShowPanels(false);
    NewCharacterButton->onActionPressed.AddListener(this, &UIStartScreen::NewCharacter);
    for (UIChooseCharacterButton* button : CharacterButtons) {
        button->Clear();
        // The pointer is captured by value, because a reference to the loop variable would dangle
        // once the loop moves on. Passing false marks this as the player's own press.
        button->TouchKey->onActionPressed.AddListener(this, [this, button] { SelectCharacter(*button, false); });
    }
}

void UIStartScreen::OnFirstFrame() {
    UIGlobalContext::ShowPopupBackground = false;
    AdventureProgressManager::ResetRun();
    Refresh();
    // Heroes whose wait ran out while this screen was away come back to life at once, and the list
    // is then drawn a second time.
    ReviveCheck();
    MusicPlayer::Instance->PlayMainMenuClip();
    UIAdsManager::Instance->onAdsSuccessfulRevive.AddListener(this, &UIStartScreen::ForceReviveCharacterInitialize);
    UIGamepadAssistant::Instance->ResetCursor();
    UIGamepadAssistant::Instance->IsMainGameScreen = false;
    if (!AdventureProgressManager::ArenaReward.empty())
        Open(ArenaRewardPopupPrefab);
    ApplyStoredViewSettings();
}

// A window has closed, in which the hero may have spent points, finished a quest or taken a new name.
void UIStartScreen::OnEnable() {
    // The lines below read through BaseData and BaseExtraData, which need a chosen hero.
    if (_selectedCharacterID.empty())
        return;
    ManageLevelUpIndicator();
    SelectedCharacterName->Text = GameGlobalData::CurrentCharacter.BaseExtraData->Name;
}

void UIStartScreen::OnFrame() {
    // The advertisement's listener just raises the flag, and the revival happens here on the
    // screen's own frame. The exchange reads and lowers it in one step, so one raised flag revives
    // once.
    if (std::exchange(_forceReviveCharacter, false))
        ReviveCharacter();
    // With the last check at 12.0 seconds, the next one runs on the first frame at or after 13.0.
    if (Time::Now() >= _lastReviveCheck + REVIVE_CHECK_SECONDS)
        ReviveCheck();
}

void UIStartScreen::OnDestroy() {
    // Empty entries are swept out along with this screen's own canvas.
    std::erase_if(UIGlobalContext::ActiveCanvas, [this](Canvas* canvas) { return !canvas || canvas == _thisCanvas; });
}

void UIStartScreen::Refresh() {
    // Hidden first, so that the panels come back only if the chosen hero is found among the
    // records below.
    ShowPanels(false);
    NewCharacterButtonImage->Tint = HasRoomForHero() ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    for (UIChooseCharacterButton* button : CharacterButtons)
        button->Clear();
    // The shorter of the two lists sets the bound: 3 heroes and 5 buttons fill buttons 0 to 2 and
    // leave the last two cleared, while heroes beyond the last button are not shown.
    for (std::size_t i = 0; i < std::min(GameGlobalData::Characters.size(), CharacterButtons.size()); ++i) {
        UIChooseCharacterButton& button = *CharacterButtons[i];
        button.Show(*GameGlobalData::Characters[i]);
        // The ID already matches here, so without the forced refresh SelectCharacter would return
        // early and leave the panels hidden. Forcing it also keeps the select sound from playing.
        if (button.CharacterID == _selectedCharacterID)
            SelectCharacter(button, true);
    }
}

void UIStartScreen::ManageLevelUpIndicator() {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    // A hero may have no current quest, so the pointer is tested before the quest is asked.
    const bool hasQuestToClaim = hero.CurrentQuestData && hero.CurrentQuestData->IsCompleted();
    LevelUpIndicator->SetActive(hero.BaseData->AvailablePoints > 0 || hasQuestToClaim);
}

void UIStartScreen::Open(const Template<UIWindow>& window) const {
    UIWindow::Open(window, _thisCanvas);
}

void UIStartScreen::ShowPanels(bool isHeroChosen) {
    for (Node* node : {SelectionFrame, LeftPanel, RightPanel})
        node->SetActive(isHeroChosen);
    Invitation->SetActive(!isHeroChosen);
}

// A press on the hero who is already chosen does nothing. Refresh forces its way past that test to
// fill the panels again from records that may have changed.
void UIStartScreen::SelectCharacter(UIChooseCharacterButton& characterButton, bool forceRefresh) {
    if (!forceRefresh) {
        if (_selectedCharacterID == characterButton.CharacterID)
            return;
        UISFXPlayer::Instance->PlaySelect();
    }
    _selectedCharacterID = characterButton.CharacterID;
    // Must come before the lines below, which read the hero's data from CurrentCharacter.
    GameGlobalData::SetCurrentCharacter(_selectedCharacterID);
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    // The amount given is the whole maximum, at every selection that gets this far, forced ones
    // included.
    hero.RegenerateHealth(hero.MaxHealth());
    hero.RegenerateMana(hero.MaxMana());

    for (UIChooseCharacterButton* button : CharacterButtons)
        button->SetChosen(button == &characterButton);
    // Keeping the local placement gives the frame the same offset on whichever button it moves to.
    SelectionFrame->SetParent(&characterButton.GetNode(), Keep::Local);
    SelectedCharacterPortrait->Sprite = characterButton.CharacterPortraitImage->Sprite;
    SelectedCharacterName->Text = hero.BaseExtraData->Name;
    ShowPanels(true);
    ShowWaysOn(*hero.BaseData);
    ManageLevelUpIndicator();
}

// A dead hero is offered the revival panel and its countdown, a living one the dungeon and the
// town.
void UIStartScreen::ShowWaysOn(const CharacterDTO& hero) {
    RevivePanel->SetActive(hero.IsDead);
    AdventureDungeonPanel->GetNode().SetActive(!hero.IsDead);
    TownButton->GetNode().SetActive(!hero.IsDead);
    if (hero.IsDead)
        ShowReviveTime(hero);
    else
        AdventureDungeonPanel->Refresh();

    // Deactivate is told whether the area is what shuts the arena: a hero at area 3 gives true,
    // while a dead one at area 7 gives false.
    if (CanEnterArena(hero))
        ArenaPanel->Activate();
    else
        ArenaPanel->Deactivate(hero.UnlockedArea < ARENA_OPENS_AT_AREA);
}

// A craftsman's quest may be done once the window closes.
void UIStartScreen::CraftClicked() {
    // The private Open returns nothing, so this calls UIWindow::Open directly to get the window
    // whose closing it listens for.
    UIWindow::Open(CraftWindowPrefab, _thisCanvas).onClosed.AddListener(this, &UIStartScreen::ManageLevelUpIndicator);
}

void UIStartScreen::AlchemyClicked() {
    // Emptied before the window opens, so that no requirements set earlier are carried into it.
    GameGlobalData::CurrentAlchemyResourcesRequired.clear();
    Open(AlchemyWindowPrefab);
}

void UIStartScreen::ArenaClicked() {
    if (CanEnterArena(*GameGlobalData::CurrentCharacter.BaseData))
        Open(ArenaPickerPopupPrefab);
}

void UIStartScreen::TownClicked() {
    UISFXPlayer::Instance->PlayLevelPicked();
    // The town sets both flags, so code that tests IsInDungeon alone counts the town as well. They
    // are set before the scene changes.
    AdventureProgressManager::IsInTown = true;
    AdventureProgressManager::IsInDungeon = true;
    UIGlobalContext::ShowPopupBackground = true;
    SceneFlow::GoTo(SceneFlow::TOWN);
}

void UIStartScreen::NewCharacter() {
    // The key is merely tinted when the list is full and can still be pressed, so the limit is
    // enforced here.
    if (HasRoomForHero())
        UIWindow::Open(NewCharacterPopupPrefab, _thisCanvas)
            .onCreateClicked.AddListener(this, &UIStartScreen::CharacterCreated);
}

void UIStartScreen::CharacterCreated() {
    // The popup reports after the hero has been saved and the data reloaded, and the newest record
    // is taken to be the last. Setting its ID first makes Refresh select it.
    _selectedCharacterID = GameGlobalData::Characters.back()->ID;
    Refresh();
}

void UIStartScreen::DismissCharacterClicked() {
    UIYesNoPopup::Ask(YesNoPopupPrefab, _thisCanvas,
                      "Are you sure you want to dismiss this hero?\nThe hero and the items will be lost forever...")
        .onYesClicked.AddListener(this, &UIStartScreen::DismissYesClicked);
}

void UIStartScreen::DismissYesClicked() {
    UISFXPlayer::Instance->PlayDismiss();
    // The dismissed hero's shop stock is found by the selected ID, as is the record to dismiss, so
    // the ID is cleared only after both are done.
    std::erase_if(GameGlobalData::CurrentShopItems,
                  [this](const auto& stock) { return stock->CharacterID == _selectedCharacterID; });
    GameDataManager::Instance->DismissCharacter(_selectedCharacterID);
    GameDataManager::Instance->ReloadData();
    // The lists are new, and the hero they held is gone: nobody is the playing hero until one is chosen.
    GameGlobalData::CurrentCharacter.Reset();
    _selectedCharacterID.clear();
    Refresh();
}

void UIStartScreen::ExitScene() {
    UIYesNoPopup::Ask(YesNoPopupPrefab, _thisCanvas, "Are you sure you want to quit?")
        .onYesClicked.AddListener(this, &UIStartScreen::ExitSceneYesClicked);
}

void UIStartScreen::ExitSceneYesClicked() {
    Application::Quit();
}

void UIStartScreen::ReviveCheck() {
    _lastReviveCheck = Time::Now();
    bool hasRevived = false;
    for (const auto& hero : FilterRecords(GameGlobalData::Characters, &CharacterDTO::IsDead, true)) {
        // Keeps the countdown moving for the hero on display; other dead heroes are checked
        // without being shown.
        if (hero->ID == _selectedCharacterID)
            ShowReviveTime(*hero);
        if (TimeUntilRevival(*hero).Ticks > 0)
            continue;
        hero->IsDead = false;
        hero->LastDeadTimeTicks = 0;
        GameDataManager::Instance->SaveCharacterData(*hero);
        hasRevived = true;
    }
    // Each revived hero is saved inside the loop, but the list is redrawn once after it, however
    // many came back. Reselecting the chosen hero there also swaps the revival panel for the
    // dungeon and the town.
    if (hasRevived)
        Refresh();
}

void UIStartScreen::ShowReviveTime(const CharacterDTO& hero) {
    // Held at zero, so a wait that ended 5 seconds ago shows no negative time.
    const TimeSpan left{std::max<std::int64_t>(TimeUntilRevival(hero).Ticks, 0)};
    ReviveTimeText->Text = fmt::format("{:02}h : {:02}m : {:02}s", left.Hours(), left.Minutes(), left.Seconds());
}

// Nothing is revived yet: success comes back through onAdsSuccessfulRevive, which raises the flag
// that OnFrame acts on.
void UIStartScreen::ReviveClicked() {
    UIAdsManager::Instance->ShowAdsClicked(UIAdsManager::ManagerModes::Revive,
                                           "Would you like to watch a short advertisement video (can be skipped after "
                                           "5 sec)? Your character will be instantly brought to life if you watch it.");
}

void UIStartScreen::ReviveCharacter() {
    UISFXPlayer::Instance->PlayRevive();
    GameGlobalData::CurrentCharacter.Revive();
    // Reselects the same ID, so ShowWaysOn looks at the hero's state afresh.
    Refresh();
}
