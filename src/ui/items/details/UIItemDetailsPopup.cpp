/*
 * Runs an item's popup from its opening to the one action that ends it. `OpenFor` hands over the
 * item and where it lies; the first frame then finds the target slot and the worn items involved,
 * greys out what is not allowed and fills the first page. The button handlers rely on those stored
 * decisions. Equipping, moving, trading and salvaging change the game state and the save within a
 * transaction, commit it, play a sound and close the window. Enchanting happens in a popup of its
 * own, after which the current page is written again.
 */
#include "ui/items/details/UIItemDetailsPopup.h"

#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "props/LootContainer.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/UISalvagePopup.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/enchant/UIEnchantPopup.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/grid/UIPageButton.h"
#include "ui/items/skills/UISkillDetailsPopup.h"
#include "ui/kit/RetryOnFailure.h"

using namespace GameGlobals;

namespace {

using PopupModes = UIItemDetailsPopup::PopupModes;

// Null when the slot is empty. The result shares ownership, so the popup's copy stays valid after
// the item leaves the worn list.
std::shared_ptr<ItemDTO> FirstWornIn(EquipmentSlotDictionary slot) {
    const auto& worn = GameGlobalData::CurrentCharacter.ItemsEquipped;
    const auto found = std::ranges::find(worn, slot, &ItemDTO::EquipmentSlotID);
    return found == worn.end() ? nullptr : *found;
}

/// What new heroes start with: its yield is not previewed, though it is still granted.
bool IsStartingWeapon(const ItemDTO& item, const ItemTemplateDTO& itemTemplate) {
    // The weapon is recognised by its numbers: tier 1, one of four types, and exactly the lowest
    // roll. With a base of 20 and a minimum variance of 0.1 that is 20 - 2 = 18. A base of 0 is
    // ruled out below, since its lowest roll of 0 would match an item without damage.
    const float base = static_cast<float>(itemTemplate.BaseDamage);
    const float lowestRoll = base - itemTemplate.VariancePercentMin * base;
    constexpr ItemTypesDictionary STARTING_TYPES[] = {ItemTypesDictionary::Axe, ItemTypesDictionary::Bow,
                                                      ItemTypesDictionary::Wand, ItemTypesDictionary::FistWeapon};
    return itemTemplate.BaseDamage != 0 && item.Tier == 1 && item.Damage == RoundToInt(lowestRoll) &&
           std::ranges::find(STARTING_TYPES, item.ItemTypeID) != std::end(STARTING_TYPES);
}

// The default serves Loot and Stash. The two trade modes reach it as well, but their button is
// hidden.
std::string MainKeyLabel(PopupModes mode) {
    switch (mode) {
    case PopupModes::BagCharacter: return "Equip";
    case PopupModes::BagStash: return "Store";
    case PopupModes::Equipment: return "Remove";
    default: return "Take";
    }
}

} // namespace

// The members are set after the window is made, so `OnCreate` must not read them; `OnFirstFrame`
// is the first to do so. `item` must not be null, because it is dereferenced there.
// `lootContainer` is needed in Loot mode, where taking and salvaging remove the item from it.
UIItemDetailsPopup& UIItemDetailsPopup::OpenFor(const Template<UIItemDetailsPopup>& prefab, Canvas* parent,
                                                PopupModes mode, std::shared_ptr<ItemDTO> item,
                                                LootContainer* lootContainer) {
    UIItemDetailsPopup& popup = UIWindow::Open(prefab, parent);
    popup.Mode = mode;
    popup.Item = std::move(item);
    popup.SourceLootContainer = lootContainer;
    return popup;
}

void UIItemDetailsPopup::Describe(Fields& fields) {
    UIItemCard::Describe(fields);
    fields("ItemEnchantmentContainer", ItemEnchantmentContainer);
    fields("ItemEnchantmentText", ItemEnchantmentText);
    fields("PageButton1", PageButton1);
    fields("PageButton2", PageButton2);
    fields("EquipButton", EquipButton);
    fields("EquipButtonImage", EquipButtonImage);
    fields("EquipButtonText", EquipButtonText);
    fields("BuySellButton", BuySellButton);
    fields("BuySellButtonImage", BuySellButtonImage);
    fields("BuySellButtonText", BuySellButtonText);
    fields("BuySellButtonPriceText", BuySellButtonPriceText);
    fields("EnchantButton", EnchantButton);
    fields("SalvageButton", SalvageButton);
    fields("SalvagePopupPrefab", SalvagePopupPrefab);
    fields("EnchantPopupPrefab", EnchantPopupPrefab);
    fields.Handler("EquipButtonClicked", &UIItemDetailsPopup::EquipButtonClicked);
    fields.Handler("BuySellButtonClicked", &UIItemDetailsPopup::BuySellButtonClicked);
    fields.Handler("SalvageButtonClicked", &UIItemDetailsPopup::SalvageButtonClicked);
    fields.Handler("EnchantButtonClicked", &UIItemDetailsPopup::EnchantButtonClicked);
    fields.Handler("CloseButtonClicked", &UIItemDetailsPopup::CloseButtonClicked);
    fields.Handler("ItemDetailsPageClicked", &UIItemDetailsPopup::ItemDetailsPageClicked);
}

// The trade button and its price start hidden; `ShowPrice` brings them back in the two trade
// modes.
void UIItemDetailsPopup::OnCreate() {
    UIWindow::OnCreate();
    BuySellButton->SetActive(false);
    BuySellButtonPriceText->GetNode().SetActive(false);
}

// The rules are decided once: they stay as they are while the popup is open.
void UIItemDetailsPopup::OnFirstFrame() {
    // A step of 0 means that there is nothing to enchant, so the button goes, and with it both
    // page buttons: the popup then stays on the first page.
    _baseEnchantAmount = UIEnchantPopup::EnchantStep(*Item);
    if (_baseEnchantAmount == 0) {
        EnchantButton->SetActive(false);
        PageButton1->GetNode().SetActive(false);
        PageButton2->GetNode().SetActive(false);
    }
    // The order matters: `DecideKeys` reads the slot, weapon and off-hand item found here, and the
    // first page compares against `_itemToReplace`.
    DecideSlots();
    DecideKeys();
    ShowPrice();
    ShowItemMainDetails();
    UIWindow::OnFirstFrame();
}

void UIItemDetailsPopup::DecideSlots() {
    _equipmentSlot = GetItemSlot(Item->ItemTypeID);
    // A ring goes to the second slot once the first is taken. With no ring worn it takes Ring1,
    // with one it takes Ring2, and with two it replaces the one in Ring2.
    if (_equipmentSlot == EquipmentSlotDictionary::Ring1 && FirstWornIn(EquipmentSlotDictionary::Ring1))
        _equipmentSlot = EquipmentSlotDictionary::Ring2;
    // An item that is already worn has nothing to replace, which also keeps it from being compared
    // with itself.
    if (Item->EquipmentSlotID == EquipmentSlotDictionary::None)
        _itemToReplace = FirstWornIn(_equipmentSlot);
    _offhand = FirstWornIn(EquipmentSlotDictionary::Offhand);
    _weapon = FirstWornIn(EquipmentSlotDictionary::Weapon);
}

void UIItemDetailsPopup::DecideKeys() {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const bool isBagFull = hero.IsBagFull();
    const bool isTrade = Mode == PopupModes::BagShop || Mode == PopupModes::Shop;
    EquipButton->SetActive(!isTrade);
    EquipButtonText->Text = MainKeyLabel(Mode);
    // Loot can be salvaged on the spot but not enchanted. This only ever hides the button, so it
    // cannot undo the hiding done in `OnFirstFrame`.
    if (isTrade || Mode == PopupModes::Loot)
        EnchantButton->SetActive(false);
    SalvageButton->SetActive(!isTrade);

    // The test follows where the item would go: removing, looting and taking from the stash need
    // room in the bag, storing needs room in the stash. For a two-hander, the item leaves one free
    // place in a full bag, but the worn weapon and the off-hand item would need two.
    bool isRefused = false;
    switch (Mode) {
    case PopupModes::BagCharacter:
        // An item of a type that no slot takes would be worn where nothing shows it.
        isRefused = !hero.CanEquipItem(*Item) || _equipmentSlot == EquipmentSlotDictionary::None ||
                    (IsTwoHandWeapon(Item->ItemTypeID) && _weapon && _offhand && isBagFull);
        break;
    case PopupModes::BagStash: isRefused = std::ssize(GameGlobalData::ItemsStash) >= MAX_STASH_ITEMS; break;
    case PopupModes::Equipment:
    case PopupModes::Loot:
    case PopupModes::Stash: isRefused = isBagFull; break;
    case PopupModes::BagShop:
    case PopupModes::Shop: break;
    }
    if (isRefused)
        Refuse(_canEquipRemove, *EquipButtonImage, *EquipButtonText);

    if (isTrade)
        BuySellButtonText->Text = Mode == PopupModes::Shop ? "Buy" : "Sell";
    // Buying needs both the gold and a free place in the bag. `_canBuy` is cleared nowhere else,
    // so selling is never refused.
    if (Mode == PopupModes::Shop &&
        (GameGlobalData::GetResourceAmount(ResourceDictionary::Gold) < Item->BuyPrice() || isBagFull))
        Refuse(_canBuy, *BuySellButtonImage, *BuySellButtonText);
}

// The button stays visible in the inactive colour; it is the cleared `rule` that makes its click
// handler return early.
void UIItemDetailsPopup::Refuse(bool& rule, Image& image, Label& label) {
    rule = false;
    image.Tint = COLOR_INACTIVE;
    label.Tint = COLOR_INACTIVE;
}

void UIItemDetailsPopup::ShowPrice() {
    if (Mode != PopupModes::BagShop && Mode != PopupModes::Shop)
        return;
    BuySellButton->SetActive(true);
    BuySellButtonPriceText->GetNode().SetActive(true);
    const int price = Mode == PopupModes::Shop ? Item->BuyPrice() : Item->SellPrice();
    // Without a gold row the account reads as holding none.
    const bool isShort =
        Mode == PopupModes::Shop && GameGlobalData::GetResourceAmount(ResourceDictionary::Gold) < price;
    BuySellButtonPriceText->Text =
        fmt::format("Price: <color=#{0}>{1}</color> <sprite=0>",
                    HexColor(isShort ? COLOR_CANNOT_EQUIP : TextColorHighlight), FormatNumber(price, "#,0"));
}

// True for the first caller only, as the exchange sets the flag and returns its old value. This
// keeps a second tap, or another button, from acting on the same item again.
bool UIItemDetailsPopup::BeginAction() {
    return !std::exchange(_hasActed, true);
}

void UIItemDetailsPopup::EquipButtonClicked() {
    // The rule is tested first, so a tap on a refused button does not use up the one action.
    if (!_canEquipRemove || !BeginAction())
        return;
    // Declared before the transaction and therefore destroyed after it: when something below
    // throws, the transaction has ended by the time `retry` is destroyed.
    const RetryOnFailure retry(_hasActed);
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    GameDataManager& data = *GameDataManager::Instance;
    Transaction transaction = data.BeginTransaction();
    switch (Mode) {
    case PopupModes::BagCharacter: Equip(); break;
    case PopupModes::Equipment:
        hero.UnequipItem(Item);
        data.UpdateItem(*Item);
        break;
    case PopupModes::Loot:
        // `Item` is the popup's own reference, so the item survives its removal from the container
        // and can go into the bag.
        std::erase(SourceLootContainer->Items, Item);
        AddItemToBag(Item);
        break;
    case PopupModes::BagStash:
        hero.StoreItemInStash(Item);
        data.UpdateItem(*Item);
        break;
    case PopupModes::Stash:
        hero.TakeItemFromStash(Item);
        data.UpdateItem(*Item);
        break;
    case PopupModes::BagShop:
    case PopupModes::Shop: break;
    }
    transaction.Commit();
    // Reached only once the commit has returned. The window then closes without its own sound,
    // since the action has just played one.
    UISFXPlayer::Instance->PlayEquip();
    CloseButtonClicked(false);
}

// Whatever the item pushes out goes back into the bag: the worn item of its slot, the off-hand item for a two-hander,
// the two-hander for a shield.
void UIItemDetailsPopup::Equip() {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    GameDataManager& data = *GameDataManager::Instance;
    const auto unequip = [&](const std::shared_ptr<ItemDTO>& worn) {
        hero.UnequipItem(worn);
        data.UpdateItem(*worn);
    };
    // Everything pushed out is unequipped and saved before the new item takes its slot. A shield
    // put on beside a two-hander finds the off-hand slot empty, so there is no `_itemToReplace`
    // and the third test removes the weapon.
    if (_itemToReplace)
        unequip(_itemToReplace);
    if (IsTwoHandWeapon(Item->ItemTypeID) && _offhand)
        unequip(_offhand);
    if (Item->ItemTypeID == ItemTypesDictionary::Shield && _weapon && IsTwoHandWeapon(_weapon->ItemTypeID))
        unequip(_weapon);
    hero.EquipItem(_equipmentSlot, Item);
    data.UpdateItem(*Item);
}

// Used for loot and purchases, which need a new row in the save; items that the hero already has
// go through `UpdateItem`. It opens no transaction itself, as both callers already hold one.
void UIItemDetailsPopup::AddItemToBag(const std::shared_ptr<ItemDTO>& item) {
    GameGlobalData::CurrentCharacter.GainItem(item);
    GameDataManager::Instance->SaveNewItem(*item);
}

void UIItemDetailsPopup::BuySellButtonClicked() {
    if (!_canBuy || !BeginAction())
        return;
    const RetryOnFailure retry(_hasActed);
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    if (Mode == PopupModes::Shop) {
        AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, -Item->BuyPrice());
        // There may be no stock for the hero, in which case the item is simply added to the bag.
        if (auto* stock = UIItemsGridBase::CurrentHeroStock())
            std::erase(*stock, Item);
        AddItemToBag(Item);
    } else if (Mode == PopupModes::BagShop) {
        AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, Item->SellPrice());
        GameGlobalData::CurrentCharacter.DropItem(Item);
        GameDataManager::Instance->DeleteItem(*Item);
    }
    transaction.Commit();
    UISFXPlayer::Instance->PlayBuySell();
    CloseButtonClicked(false);
}

void UIItemDetailsPopup::SalvageButtonClicked() {
    const auto itemTemplate = GameGlobalData::GetItemTemplate(Item->ItemTemplateID);
    // The preview list is global, so it is emptied first; otherwise the rows of the item looked at
    // before would still be in it. For a starting weapon it stays empty.
    GameGlobalData::CurrentSalvageResources.clear();
    if (!IsStartingWeapon(*Item, *itemTemplate))
        GenerateSalvageResources(*itemTemplate);
    UISalvagePopup& confirmation = UIWindow::Open(SalvagePopupPrefab, ThisCanvas());
    // Opening the confirmation does not count as the action. `BeginAction` is called only on yes,
    // so declining leaves the other buttons usable.
    confirmation.onYesClicked.AddListener(this, &UIItemDetailsPopup::SalvageYesClicked);
}

// The amount grows with the template's tier: a base amount of 4 at tier 3 yields 12.
// `GrantSalvage` repeats this formula, so a change must be made in both or the preview will differ
// from what is credited.
void UIItemDetailsPopup::GenerateSalvageResources(const ItemTemplateDTO& itemTemplate) {
    for (const auto& row : itemTemplate.SalvageTemplate)
        GameGlobalData::CurrentSalvageResources.push_back(
            GameGlobalData::MakeResourceAmount(row->ResourceID, row->BaseAmount * itemTemplate.Tier));
}

// The item and what it yields are one change of both save files. Loot never belonged to the hero: nothing to delete.
void UIItemDetailsPopup::SalvageYesClicked() {
    if (!BeginAction())
        return;
    const RetryOnFailure retry(_hasActed);
    const auto itemTemplate = GameGlobalData::GetItemTemplate(Item->ItemTemplateID);
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    if (Mode == PopupModes::Loot) {
        std::erase(SourceLootContainer->Items, Item);
    } else {
        GameGlobalData::CurrentCharacter.DropItem(Item);
        GameDataManager::Instance->DeleteItem(*Item);
    }
    // Credits from the template and not from the preview list, which is why a starting weapon
    // still yields something.
    GrantSalvage(*itemTemplate);
    transaction.Commit();
    UISFXPlayer::Instance->PlaySalvage();
    CloseButtonClicked(false);
}

void UIItemDetailsPopup::GrantSalvage(const ItemTemplateDTO& itemTemplate) {
    for (const auto& row : itemTemplate.SalvageTemplate)
        AccountResourceManager::ModifyAccountResourceByAmount(row->ResourceID, row->BaseAmount * itemTemplate.Tier);
}

// Leaves `_hasActed` alone, because the popup stays open and the item can still be equipped or
// salvaged afterwards. The list of required resources is global and has to be cleared before it is
// filled for this item.
void UIItemDetailsPopup::EnchantButtonClicked() {
    if (_baseEnchantAmount <= 0)
        return;
    GameGlobalData::CurrentEnchantResourcesRequired.clear();
    GameGlobalData::GenerateEnchantResources(*Item, 1, _baseEnchantAmount);
    UIEnchantPopup& enchant = UIWindow::Open(EnchantPopupPrefab, ThisCanvas());
    // Both popups share one item object, so `EnchantPopupClosed` only needs to write the page
    // again to show its new numbers.
    enchant.ItemToEnchant = Item;
    enchant.onPopupClosed.AddListener(this, &UIItemDetailsPopup::EnchantPopupClosed);
}

void UIItemDetailsPopup::EnchantPopupClosed() {
    if (_isBluePrintOn)
        PopulateBluePrintDetails();
    else
        PopulateMainDetails();
}

// The actions pass false after playing a sound of their own.
void UIItemDetailsPopup::CloseButtonClicked(bool playCloseSound) {
    CloseWithSoundIf(playCloseSound, onPopupClosed);
}

// Both pages call this, so the level is current whichever one is written after enchanting. Level 3
// reads "+3"; without an enchantment the container is hidden and the text emptied.
void UIItemDetailsPopup::PopulateEnchantmentLevel() {
    ItemEnchantmentContainer->SetActive(Item->Enchantment != nullptr);
    ItemEnchantmentText->Text = Item->Enchantment ? fmt::format("+{}", Item->EnchantmentLevel()) : "";
}
