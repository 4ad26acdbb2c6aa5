/*
 * Shows the levels of AdventureProgressManager::CurrentArea, which has to be set before the
 * popup's first frame, and starts the dungeon at the level picked.
 */
#include "ui/shell/front/UILevelPickerPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "services/SceneFlow.h"
#include "services/UISFXPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UITouchKey.h"

void UILevelPickerPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("AreaNameText", AreaNameText);
    fields("LevelButtons", LevelButtons);
    fields("AreaPages", AreaPages);
    fields.Handler("LeveButtonClicked", &UILevelPickerPopup::LeveButtonClicked);
    fields.Handler("CancelClicked", &UILevelPickerPopup::CancelClicked);
}

void UILevelPickerPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    AreaNameText->Text = AdventureProgressManager::GetCurrentAreaName();
    // Difficulties share the pages: with 5 of them, area 7 shows child (7 - 1) % 5 = 1, the
    // second. Other pages aren't hidden here.
    AreaPages->Child((AdventureProgressManager::CurrentArea - 1) % AreaPages->ChildCount()).SetActive(true);

    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    // Set before the loop, because IsUnlocked compares with it.
    _maxLevelUnlocked = GameGlobals::ContentLevel(hero.UnlockedArea, hero.UnlockedLevel);
    int level = 1;
    for (UITouchKey* key : LevelButtons)
        key->SetAvailable(IsUnlocked(level++));
}

void UILevelPickerPopup::LeveButtonClicked(int level) {
    if (!IsUnlocked(level))
        return;
    UISFXPlayer::Instance->PlayLevelPicked();
    // All three flags are written, as an earlier visit may have left any of them set.
    AdventureProgressManager::IsInDungeon = true;
    AdventureProgressManager::IsInArena = false;
    AdventureProgressManager::IsInTown = false;
    AdventureProgressManager::CurrentLevel = level;
    UIGlobalContext::ShowPopupBackground = true;
    SceneFlow::GoTo(SceneFlow::DUNGEON);
}

void UILevelPickerPopup::CancelClicked() {
    AdventureProgressManager::ForgetChosenLevel();
    CloseWithSound({});
}

bool UILevelPickerPopup::IsUnlocked(int level) const {
    // Area and level are compared as one number. For a hero at area 2, level 3, all of area 1 is
    // open, but level 4 of area 2 is not.
    return GameGlobals::ContentLevel(AdventureProgressManager::CurrentArea, level) <= _maxLevelUnlocked;
}
