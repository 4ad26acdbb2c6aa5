#pragma once

#include "ui/kit/UIWindow.h"

class Label;
class UITouchKey;

/// The choice of a level of the current area, and the way into the dungeon.
class UILevelPickerPopup : public UIWindow {
public:
    Ref<Label> AreaNameText;
    /// In level order.
    std::vector<Ref<UITouchKey>> LevelButtons;
    /// A picture and a few words for each area of a difficulty, of which the current area's shows.
    Ref<Node> AreaPages;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void LeveButtonClicked(int level);
    void CancelClicked();

private:
    bool IsUnlocked(int level) const;

    /// The hero's furthest level, counted through all areas.
    int _maxLevelUnlocked = 0;
};
