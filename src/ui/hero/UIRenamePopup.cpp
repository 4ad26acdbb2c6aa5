/*
 * Fills the field with the hero's present name and, on OK, puts the new one in memory and then
 * passes it to GameDataManager.
 */
#include "ui/hero/UIRenamePopup.h"

#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/TextField.h"
#include "state/GameGlobalData.h"

void UIRenamePopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("NameInput", NameInput);
    fields.Handler("OKClicked", &UIRenamePopup::OKClicked);
    fields.Handler("CancelClicked", &UIRenamePopup::CancelClicked);
    fields.Handler("GamepadNameKeyClicked", &UIRenamePopup::GamepadNameKeyClicked);
}

void UIRenamePopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    NameInput->SetText(GameGlobalData::CurrentCharacter.BaseExtraData->Name);
}

// Any name but an empty one will do, even one of spaces: the field's length is the only limit.
void UIRenamePopup::OKClicked() {
    const std::string& name = NameInput->Text();
    // An empty name leaves the popup open and the hero unchanged.
    if (name.empty())
        return;
    CharacterExtraDTO& hero = *GameGlobalData::CurrentCharacter.BaseExtraData;
    // The name in memory changes before the popup closes with onOKClicked, so a listener that
    // reads the hero then finds the new one.
    hero.Name = name;
    GameDataManager::Instance->RenameCharacter(hero.CharacterID, hero.Name);
    Close(onOKClicked);
}

void UIRenamePopup::GamepadNameKeyClicked() {
    NameInput->Focus();
}
