#pragma once

#include "data/records/ItemRecords.h"
#include "ui/items/details/ItemDetailsText.h"
#include "ui/kit/UIWindow.h"

class UISetDetailsPopup;
class UISkillDetailsPopup;

/// A window that shows one item or recipe: its picture, its name and lines, and the box of the skill that it teaches or
/// the set that it belongs to, which opens that skill's or set's popup.
class UIItemCard : public UIWindow {
public:
    /// However the window closes; the opener redraws.
    Event<> onPopupClosed;

    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Ref<Image> ItemImage;
    Ref<Label> ItemNameText;
    Ref<Label> ItemDetailsText;
    SkillOrSetBox SkillOrSet;
    Template<UISkillDetailsPopup> SkillDetailsPopupPrefab;
    Template<UISetDetailsPopup> SetDetailsPopupPrefab;

    void Describe(Fields& fields) override;

    void ShowSkillDetails();
    void ShowSetDetails();

protected:
    /// The item or recipe on the card.
    virtual const ItemTraits& Shown() const = 0;
};
