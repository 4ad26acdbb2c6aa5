#pragma once

#include "data/records/ItemRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class Image;
class Label;
class UITouchKey;

/// A cell that shows one item: in a grid, in the equipment panel, or among loot.
class UIItemSlot : public Component {
public:
    /// The worn slot that the equipment panel shows in this cell.
    GameGlobals::EquipmentSlotDictionary EquipmentItemSlot{};
    /// None while the cell is empty.
    std::shared_ptr<ItemDTO> ItemInSlot;
    Ref<Image> ItemImage;
    /// May be empty.
    Ref<Image> BackgroundImage;
    Ref<UITouchKey> ItemSlotButton;
    /// These two may be empty.
    Ref<Node> ItemPriceContainer;
    Ref<Label> ItemPriceText;
    Ref<Node> ItemEnchantmentContainer;
    Ref<Label> ItemEnchantmentText;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Shows the item's picture, at the tint that tells whether it can be used.
    void Show(std::shared_ptr<ItemDTO> item, const Color& tint);
    void ShowPrice(const std::string& richText);
    void HidePrice();
    void Reset();
    void ShowEnchantment();
    void HideEnchantment();

private:
    Asset<Sprite> _defaultBackgroundSprite;
};
