#pragma once

#include "data/records/ItemRecords.h"
#include "ui/items/details/UIItemCard.h"

/// A recipe: the ranges that a crafted item can roll, what the hero needs to wear it, the cost, and the craft key.
class UICraftDetailsPopup : public UIItemCard {
public:
    // Set by the opener, who has filled the cost.
    std::shared_ptr<ItemTemplateDTO> ItemTemplate;

    Ref<Image> CraftButtonImage;
    Ref<Label> CraftButtonText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void PopulateDetails();
    void CraftClicked();
    void CloseScreen(bool playCloseSound);

private:
    const ItemTraits& Shown() const override { return *ItemTemplate; }
    std::string RangeLines() const;

    bool _canCraft = true;
};
