/*
 * Credits the arena's reward to the account at the moment the popup is closed.
 */
#include "ui/shell/front/UIArenaRewardPopup.h"

#include "data/AccountResourceManager.h"
#include "engine/scene/Fields.h"
#include "state/AdventureProgressManager.h"

void UIArenaRewardPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Handler("CloseButtonClicked", &UIArenaRewardPopup::CloseButtonClicked);
}

void UIArenaRewardPopup::CloseButtonClicked() {
    AccountResourceManager::Credit(AdventureProgressManager::ArenaReward);
    // Emptied once it is credited, so that another click doesn't pay it again.
    AdventureProgressManager::ArenaReward.clear();
    CloseWithSound(onCloseClicked);
}
