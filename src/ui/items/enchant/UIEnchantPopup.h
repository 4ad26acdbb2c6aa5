#pragma once

#include "data/records/ItemRecords.h"
#include "ui/items/details/UIItemCard.h"

class UIResourceGridBase;

/// Raises an item's damage or defence for good: the player picks how many levels to add, sees their cost and the
/// value before and after, and pays.
class UIEnchantPopup : public UIItemCard {
public:
    // Set by the opener.
    std::shared_ptr<ItemDTO> ItemToEnchant;

    Ref<Node> ItemEnchantmentContainer;
    Ref<Label> ItemEnchantmentText;
    Ref<Image> EnchantButtonImage;
    Ref<Label> EnchantButtonText;
    Ref<UIResourceGridBase> RequiredResourcesGrid;
    /// The number of levels chosen.
    Ref<Label> EnchantmentText;
    Ref<Image> DecreaseEnchantmentImage;
    Ref<Image> IncreaseEnchantmentImage;

    /// 10 damage for an item that has damage, else 1 defence for one that has defence, else nothing.
    static int EnchantStep(const ItemDTO& item);

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void HandleEnchantmentChange();
    void PopulateDetails();
    void IncreaseEnchantmentClicked();
    void DecreaseEnchantmentClicked();
    void EnchantClicked();
    void CloseScreen(bool playCloseSound);

    int CurrentEnchantLevel() const { return _currentEnchantLevel; }
    bool CanEnchant() const { return _canEnchant; }

private:
    const ItemTraits& Shown() const override { return *ItemToEnchant; }
    static std::shared_ptr<ItemEnchantmentDTO> FirstEnchantment(const ItemDTO& item);
    std::string MainStatLines() const;

    bool _canEnchant = true;
    int _baseEnchantAmount = 0;
    int _currentEnchantLevel = 1;
};
