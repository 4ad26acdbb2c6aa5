/*
 * Shows the areas of one difficulty and opens the level picker for the area that is picked. Keys
 * count areas from 1 within the difficulty, while progress counts them through the difficulties,
 * so each number is shifted before use. A change of difficulty is stored in
 * AdventureProgressManager first, and the keys are then redrawn from it.
 */
#include "ui/shell/front/UIAdventureDungeonPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/UISFXPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/front/UILevelPickerPopup.h"

namespace {

// The difficulty's value is the number of areas before its first one. If it were 5, area 2 of that
// difficulty would be area 7 overall.
int AreaOfDifficulty(int area) {
    return area + static_cast<int>(AdventureProgressManager::CurrentGameDifficulty);
}

// Takes the overall number, and needs a chosen hero.
bool IsUnlocked(int area) {
    return area <= GameGlobalData::CurrentCharacter.BaseData->UnlockedArea;
}

} // namespace

void UIAdventureDungeonPanel::Describe(Fields& fields) {
    fields("AreaButtons", AreaButtons);
    fields("DifficultyButtons", DifficultyButtons);
    fields("SelectedDifficultyButtonSprite", SelectedDifficultyButtonSprite);
    fields("NotSelectedDifficultyButtonSprite", NotSelectedDifficultyButtonSprite);
    fields("SelectedDifficultyButtonTextColor", SelectedDifficultyButtonTextColor);
    fields("NotSelectedDifficultyButtonTextColor", NotSelectedDifficultyButtonTextColor);
    fields("LevelPickerPopupPrefab", LevelPickerPopupPrefab);
    fields("ParentCanvas", ParentCanvas);
    fields.Handler("PickLevel", &UIAdventureDungeonPanel::PickLevel);
    fields.Handler("GameDifficultyButtonNormalClicked", &UIAdventureDungeonPanel::GameDifficultyButtonNormalClicked);
    fields.Handler("GameDifficultyButtonHardClicked", &UIAdventureDungeonPanel::GameDifficultyButtonHardClicked);
}

void UIAdventureDungeonPanel::Refresh() {
    // Worked out by hand, because AreaOfDifficulty would use the current difficulty, which may not
    // be Hard yet.
    constexpr int FIRST_HARD_AREA = static_cast<int>(Difficulty::Hard) + 1;
    SelectDifficulty(IsUnlocked(FIRST_HARD_AREA) ? Difficulty::Hard : Difficulty::Normal);
}

void UIAdventureDungeonPanel::PickLevel(int area) {
    // Checked here too, so that picking doesn't depend on how the key was last drawn.
    if (!IsUnlocked(AreaOfDifficulty(area)))
        return;
    // Set before the picker opens, as the picker reads it to fill itself.
    AdventureProgressManager::CurrentArea = AreaOfDifficulty(area);
    UIWindow::Open(LevelPickerPopupPrefab, ParentCanvas);
}

void UIAdventureDungeonPanel::DifficultyClicked(Difficulty difficulty) {
    if (difficulty == AdventureProgressManager::CurrentGameDifficulty)
        return;
    UISFXPlayer::Instance->PlaySelect();
    SelectDifficulty(difficulty);
}

void UIAdventureDungeonPanel::SelectDifficulty(Difficulty difficulty) {
    // Comes first, since RefreshAreaButtons takes its numbers from it.
    AdventureProgressManager::CurrentGameDifficulty = difficulty;
    const UITouchKey* chosen = DifficultyButtons.at(difficulty == Difficulty::Hard ? 1 : 0);
    for (const UITouchKey* key : DifficultyButtons) {
        key->Face().Sprite = key == chosen ? SelectedDifficultyButtonSprite : NotSelectedDifficultyButtonSprite;
        key->Caption().TextColor =
            key == chosen ? SelectedDifficultyButtonTextColor : NotSelectedDifficultyButtonTextColor;
    }
    RefreshAreaButtons();
}

void UIAdventureDungeonPanel::RefreshAreaButtons() {
    int area = AreaOfDifficulty(1);
    for (UITouchKey* key : AreaButtons) {
        key->Caption().Text = AdventureProgressManager::GetAreaName(area);
        key->SetAvailable(IsUnlocked(area));
        ++area;
    }
}
