/*
 * On cancel, forgets the chosen level before it closes the window and passes on its close event.
 */
#include "ui/shell/front/UIDungeonPickerPopup.h"

#include "engine/scene/Fields.h"
#include "state/AdventureProgressManager.h"

void UIDungeonPickerPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Handler("CancelClicked", &UIDungeonPickerPopup::CancelClicked);
}

void UIDungeonPickerPopup::CancelClicked() {
    AdventureProgressManager::ForgetChosenLevel();
    CloseWithSound(onCloseClicked);
}
