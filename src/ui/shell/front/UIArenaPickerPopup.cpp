/*
 * Lets the player step through the tiers and enter the arena. The choice stays in the popup until
 * StartClicked copies it to AdventureProgressManager, so closing the window leaves the shared tier
 * untouched.
 */
#include "ui/shell/front/UIArenaPickerPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/SceneFlow.h"
#include "services/UISFXPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UIGlobalContext.h"

void UIArenaPickerPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("TierText", TierText);
    fields("LowerTierImage", LowerTierImage);
    fields("HigherTierImage", HigherTierImage);
    fields.Handler("LowerTierClicked", &UIArenaPickerPopup::LowerTierClicked);
    fields.Handler("HigherTierClicked", &UIArenaPickerPopup::HigherTierClicked);
    fields.Handler("StartClicked", &UIArenaPickerPopup::StartClicked);
    fields.Handler("CloseButtonClicked", &UIArenaPickerPopup::CloseButtonClicked);
}

void UIArenaPickerPopup::OnCreate() {
    UIWindow::OnCreate();
    // The best tier is both the upper end and the first choice: with a best of 3, the range is 1
    // to 3 and the popup opens on 3.
    _currentTier = GameGlobalData::CurrentCharacter.ArenaData->BestArenaTier;
    _tiers = {1, _currentTier};
    HandleTierChange();
}

void UIArenaPickerPopup::StartClicked() {
    UISFXPlayer::Instance->PlayLevelPicked();
    // An arena visit counts as a dungeon visit too, so both flags are set.
    AdventureProgressManager::IsInDungeon = true;
    AdventureProgressManager::IsInArena = true;
    AdventureProgressManager::CurrentArenaTier = _currentTier;
    // Emptied so that the new visit doesn't start with an earlier reward in the list.
    AdventureProgressManager::ArenaReward.clear();
    UIGlobalContext::ShowPopupBackground = true;
    SceneFlow::GoTo(SceneFlow::ARENA);
}

void UIArenaPickerPopup::StepTier(int by) {
    if (_tiers.Step(_currentTier, by))
        HandleTierChange();
}

void UIArenaPickerPopup::HandleTierChange() {
    TierText->Text = std::to_string(_currentTier);
    _tiers.TintArrows(_currentTier, *LowerTierImage, *HigherTierImage);
}
