#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "state/GameGlobals.h"

class Canvas;
class UILevelPickerPopup;
class UITouchKey;

/// The choice of difficulty and area, on the start screen and at the town's portal.
class UIAdventureDungeonPanel : public Component {
public:
    /// The areas of one difficulty, in order.
    std::vector<Ref<UITouchKey>> AreaButtons;
    /// Normal, then Hard.
    std::vector<Ref<UITouchKey>> DifficultyButtons;
    Asset<Sprite> SelectedDifficultyButtonSprite;
    Asset<Sprite> NotSelectedDifficultyButtonSprite;
    Color SelectedDifficultyButtonTextColor{1};
    Color NotSelectedDifficultyButtonTextColor{1};
    Template<UILevelPickerPopup> LevelPickerPopupPrefab;
    /// Hidden by the level picker.
    Ref<Canvas> ParentCanvas;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Refresh(); }

    /// Shows the hardest difficulty that the playing hero has reached.
    void Refresh();

    /// From 1, within the difficulty.
    void PickLevel(int area);
    void GameDifficultyButtonNormalClicked() { DifficultyClicked(Difficulty::Normal); }
    void GameDifficultyButtonHardClicked() { DifficultyClicked(Difficulty::Hard); }

private:
    using Difficulty = GameGlobals::GameDiffcultyLevels;

    void DifficultyClicked(Difficulty difficulty);
    void SelectDifficulty(Difficulty difficulty);
    void RefreshAreaButtons();
};
