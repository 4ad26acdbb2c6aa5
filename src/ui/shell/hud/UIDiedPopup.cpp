/*
 * Labels the death popup with the current hero's class and level, and returns to the start screen
 * when its key is pressed. CurrentCharacter must still hold that hero when the popup first
 * appears.
 */
#include "ui/shell/hud/UIDiedPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/SceneFlow.h"
#include "state/GameGlobalData.h"

void UIDiedPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("PortraitImage", PortraitImage);
    fields("CharacterText", CharacterText);
    fields.Handler("ExitClicked", &UIDiedPopup::ExitClicked);
}

void UIDiedPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    // A class named Mage at level 12 reads "Mage Lv. 12".
    CharacterText->Text = fmt::format("{} Lv. {}", hero.CharacterClassName, hero.Level);
}

void UIDiedPopup::ExitClicked() {
    SceneFlow::GoTo(SceneFlow::START_SCREEN);
}
