/*
 * Holds one item and draws its picture, price and enchantment badge. Cells are reused: the owner
 * calls Reset, then Show, and then adds a price or badge as needed. Background, price and badge
 * are optional parts, so the code tests for each container before touching it.
 */
#include "ui/items/grid/UIItemSlot.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "ui/kit/UITouchKey.h"

#include <fmt/format.h>

void UIItemSlot::Describe(Fields& fields) {
    fields("EquipmentItemSlot", EquipmentItemSlot);
    fields("ItemImage", ItemImage);
    fields("BackgroundImage", BackgroundImage);
    fields("ItemSlotButton", ItemSlotButton);
    fields("ItemPriceContainer", ItemPriceContainer);
    fields("ItemPriceText", ItemPriceText);
    fields("ItemEnchantmentContainer", ItemEnchantmentContainer);
    fields("ItemEnchantmentText", ItemEnchantmentText);
}

void UIItemSlot::OnCreate() {
    // Remembered at creation because owners may swap the background for a worn item, and Reset has
    // to restore it.
    if (BackgroundImage)
        _defaultBackgroundSprite = BackgroundImage->Sprite;
}

// The item must not be null, as its sprite is read at once. Price and badge are left as they were,
// hence the Reset beforehand.
void UIItemSlot::Show(std::shared_ptr<ItemDTO> item, const Color& tint) {
    ItemInSlot = std::move(item);
    ItemImage->Sprite = AssetManager::Instance->ItemSprites.Find(ItemInSlot->ItemSprite);
    ItemImage->Tint = tint;
    ItemImage->GetNode().SetActive(true);
}

void UIItemSlot::ShowPrice(const std::string& richText) {
    if (!ItemPriceContainer)
        return;
    ItemPriceContainer->SetActive(true);
    ItemPriceText->Text = richText;
}

void UIItemSlot::HidePrice() {
    if (ItemPriceContainer)
        ItemPriceContainer->SetActive(false);
}

// Returns the cell to its empty look. Clearing ItemInSlot also makes the owners ignore taps on it.
void UIItemSlot::Reset() {
    ItemInSlot = nullptr;
    if (BackgroundImage)
        BackgroundImage->Sprite = _defaultBackgroundSprite;
    ItemImage->Sprite = {};
    ItemImage->Tint = GameGlobals::COLOR_ACTIVE;
    ItemImage->GetNode().SetActive(false);
    HidePrice();
    HideEnchantment();
}

// Reads ItemInSlot, so it has to follow Show. An item without an enchantment leaves the badge as
// it is, hidden after a Reset.
void UIItemSlot::ShowEnchantment() {
    if (!ItemEnchantmentContainer || !ItemInSlot || !ItemInSlot->Enchantment)
        return;
    ItemEnchantmentContainer->SetActive(true);
    ItemEnchantmentText->Text = fmt::format("+{}", ItemInSlot->EnchantmentLevel());
}

void UIItemSlot::HideEnchantment() {
    if (!ItemEnchantmentContainer)
        return;
    ItemEnchantmentContainer->SetActive(false);
    ItemEnchantmentText->Text.clear();
}
