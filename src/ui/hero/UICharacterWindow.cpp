/*
 * Builds the four pages once, when the window is created, and from then on only switches which of
 * them is active. Painting the tab keys and switching pages are two separate paths: SelectButton
 * recolours the keys, while the Show methods go through ShowPage. The badges are read from
 * GameGlobalData on the first frame, and again when the details page raises onApplyStats or the
 * quest page raises onQuestRefresh.
 */
#include "ui/hero/UICharacterWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/hero/UICharacterDetails.h"
#include "ui/hero/UICharacterQuest.h"
#include "ui/hero/UISkillDetails.h"
#include "ui/items/equipment/UICharacterItems.h"
#include "ui/kit/UITouchKey.h"

void UICharacterWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("Container", Container);
    fields("CharacterItemsPrefab", CharacterItemsPrefab);
    fields("CharacterDetailsPrefab", CharacterDetailsPrefab);
    fields("SkillDetailsPrefab", SkillDetailsPrefab);
    fields("CharacterQuestPrefab", CharacterQuestPrefab);
    fields("SelectionButtons", SelectionButtons);
    fields("SelectedButtonSprite", SelectedButtonSprite);
    fields("NotSelectedButtonSprite", NotSelectedButtonSprite);
    fields("SelectedButtonTextColor", SelectedButtonTextColor);
    fields("NotSelectedButtonTextColor", NotSelectedButtonTextColor);
    fields("LevelUpImage", LevelUpImage);
    fields("QuestCompletedImage", QuestCompletedImage);
    fields.Handler("ShowEquipment", &UICharacterWindow::ShowEquipment);
    fields.Handler("ShowCharacter", &UICharacterWindow::ShowCharacter);
    fields.Handler("ShowSkills", &UICharacterWindow::ShowSkills);
    fields.Handler("ShowQuest", &UICharacterWindow::ShowQuest);
    fields.Handler("CloseScreen", &UICharacterWindow::CloseScreen);
}

// Leaves the new page inactive, so OnCreate has to activate the one that is to be seen first.
template <class Page>
Page& UICharacterWindow::AddPage(const Template<Page>& prefab) {
    Page& page = prefab.Instantiate(Container);
    page.ParentCanvas = ThisCanvas();
    page.GetNode().SetActive(false);
    return page;
}

void UICharacterWindow::OnCreate() {
    UIWindow::OnCreate();
    _characterItems = &AddPage(CharacterItemsPrefab);
    // Exactly one page starts active. ShowPage keeps it so: it turns on the page asked for and
    // turns the other three off.
    _characterItems->GetNode().SetActive(true);
    _characterDetails = &AddPage(CharacterDetailsPrefab);
    _characterDetails->onApplyStats.AddListener(this, &UICharacterWindow::RefreshLevelUp);
    _skillDetails = &AddPage(SkillDetailsPrefab);
    _characterQuest = &AddPage(CharacterQuestPrefab);
    _characterQuest->onQuestRefresh.AddListener(this, &UICharacterWindow::RefreshQuestCompleted);
    // Each listener holds its own copy of the key pointer, as the loop variable is gone by the
    // time a key is pressed.
    for (UITouchKey* key : SelectionButtons)
        key->onActionPressed.AddListener(this, [this, key] { SelectButton(*key); });
}

void UICharacterWindow::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    // Only the key is painted here: the items page has been active since OnCreate, so it needs no
    // ShowPage call.
    if (!SelectionButtons.empty())
        SelectButton(*SelectionButtons.front());
    RefreshLevelUp();
    RefreshQuestCompleted();
}

void UICharacterWindow::SelectButton(UITouchKey& selectedButton) {
    // Repaints all the keys, so the one selected before loses its look without having to be
    // remembered.
    for (UITouchKey* key : SelectionButtons) {
        const bool isSelected = key == &selectedButton;
        key->Face().Sprite = isSelected ? SelectedButtonSprite : NotSelectedButtonSprite;
        key->Caption().TextColor = isSelected ? SelectedButtonTextColor : NotSelectedButtonTextColor;
    }
}

void UICharacterWindow::ShowEquipment() {
    ShowPage(&_characterItems->GetNode());
}

void UICharacterWindow::ShowCharacter() {
    ShowPage(&_characterDetails->GetNode());
}

void UICharacterWindow::ShowSkills() {
    ShowPage(&_skillDetails->GetNode());
}

void UICharacterWindow::ShowQuest() {
    ShowPage(&_characterQuest->GetNode());
}

// The skills and quest pages draw themselves when they are first shown and after each change.
void UICharacterWindow::ShowPage(Node* page) {
    // Asking for the page that is already open does nothing: no sound and no redraw.
    if (page->IsActive())
        return;
    UISFXPlayer::Instance->PlayOpenPopup();
    for (Node* each : {&_characterItems->GetNode(), &_characterDetails->GetNode(), &_skillDetails->GetNode(),
                       &_characterQuest->GetNode()})
        each->SetActive(each == page);
    // The redraw comes after the switch, so the page is already active when its Refresh runs.
    if (page == &_characterItems->GetNode())
        _characterItems->Refresh();
    if (page == &_characterDetails->GetNode())
        _characterDetails->Refresh();
}

void UICharacterWindow::RefreshLevelUp() {
    LevelUpImage->SetActive(GameGlobalData::CurrentCharacter.BaseData->AvailablePoints > 0);
}

void UICharacterWindow::RefreshQuestCompleted() {
    const auto& quest = GameGlobalData::CurrentCharacter.CurrentQuestData;
    // A hero with no quest shows no badge; the pointer is tested before the quest is asked.
    QuestCompletedImage->SetActive(quest && quest->IsCompleted());
    // Claiming a quest also pays experience, so the points badge is read again together with the
    // quest badge.
    RefreshLevelUp();
}
