#pragma once

#include "data/records/ItemRecords.h"
#include "ui/items/details/ItemDetailsText.h"
#include "ui/kit/UIWindow.h"

class UISetDetailsPopup;
class UISkillDetailsPopup;

/// A recipe: the ranges that a crafted item can roll, what the hero needs to wear it, the cost, and the craft key.
class UICraftDetailsPopup : public UIWindow {
public:
    // Set by the opener, who has filled the cost.
    std::shared_ptr<ItemTemplateDTO> ItemTemplate;
    Event<> onPopupClosed;

    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Ref<Image> ItemImage;
    Ref<Label> ItemNameText;
    Ref<Label> ItemDetailsText;
    SkillOrSetBox SkillOrSet;
    Ref<Image> CraftButtonImage;
    Ref<Label> CraftButtonText;

    Template<UISkillDetailsPopup> SkillDetailsPopupPrefab;
    Template<UISetDetailsPopup> SetDetailsPopupPrefab;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void PopulateDetails();
    void CraftClicked();
    void CloseScreen(bool playCloseSound);
    void ShowSkillDetails();
    void ShowSetDetails();

private:
    std::string RangeLines() const;

    bool _canCraft = true;
};
