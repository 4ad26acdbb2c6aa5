/*
 * Offers two ways on from the developer scene. One overwrites the main save after a confirmation
 * and opens this scene again; the other loads the game data and goes to the start screen.
 */
#include "ui/shell/developer/UIDeveloperScreen.h"

#include "data/DevelopmentBuildManager.h"
#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "services/MusicPlayer.h"
#include "services/SceneFlow.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UIYesNoPopup.h"

void UIDeveloperScreen::Describe(Fields& fields) {
    fields("YesNoPopupPrefab", YesNoPopupPrefab);
    fields("CreateCharacterInput", CreateCharacterInput);
    fields.Handler("OverwriteDBClicked", &UIDeveloperScreen::OverwriteDBClicked);
    fields.Handler("StartClicked", &UIDeveloperScreen::StartClicked);
}

void UIDeveloperScreen::OnFirstFrame() {
    UIGlobalContext::ShowPopupBackground = true;
    UIGamepadAssistant::Instance->ResetCursor();
}

void UIDeveloperScreen::OverwriteDBClicked() {
    // Only the yes answer has a listener, so no just closes the popup and leaves the database
    // alone.
    UIYesNoPopup::Ask(YesNoPopupPrefab, GetNode().GetComponentInChildren<Canvas>(),
                      "WARNING!!! This will delete the database and reinitialize a fresh copy. Are you sure you want "
                      "to do this?\nEverything will be deleted!")
        .onYesClicked.AddListener(this, &UIDeveloperScreen::OverwriteYesClicked);
}

void UIDeveloperScreen::OverwriteYesClicked() {
    GameDataManager::Instance->OverwriteMainSave();
    SceneFlow::GoTo(SceneFlow::DEVELOPER);
}

void UIDeveloperScreen::StartClicked() {
    // Has to come before the stored sound levels are applied, as they are there only once the data
    // is loaded.
    GameDataManager::Instance->LoadInitialGameData();
    GameDataManager::Instance->IsDevelopmentScreen = false;
    MusicPlayer::Instance->ApplyStoredLevels(); // There were none yet at its first frame.
    // Text that doesn't parse as a number leaves the starting level as it was.
    if (const auto level = ParseNumber<int>(CreateCharacterInput->Text()))
        DevelopmentBuildManager::SetCreateCharacterLevel(*level);
    SceneFlow::GoTo(SceneFlow::START_SCREEN);
}
