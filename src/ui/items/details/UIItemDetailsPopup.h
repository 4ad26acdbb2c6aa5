#pragma once

#include "data/records/ItemRecords.h"
#include "ui/items/details/UIItemCard.h"

class LootContainer;
class UIEnchantPopup;
class UIPageButton;
class UISalvagePopup;

/// One item on two pages, its numbers against what the hero wears, and the actions that the place where it was tapped
/// allows: equip, remove, take, store, sell, buy, salvage and enchant.
class UIItemDetailsPopup : public UIItemCard {
public:
    /// Where the item lies.
    enum class PopupModes { BagCharacter, BagStash, Equipment, Loot, Stash, BagShop, Shop };

    // Set by the opener, with ParentCanvas, before the first frame: `OpenFor` does all of it.
    PopupModes Mode = PopupModes::BagCharacter;
    std::shared_ptr<ItemDTO> Item;
    /// In Loot mode only.
    Ref<LootContainer> SourceLootContainer;

    Ref<Node> ItemEnchantmentContainer;
    Ref<Label> ItemEnchantmentText;
    Ref<UIPageButton> PageButton1;
    Ref<UIPageButton> PageButton2;
    Ref<Node> EquipButton;
    Ref<Image> EquipButtonImage;
    Ref<Label> EquipButtonText;
    Ref<Node> BuySellButton;
    Ref<Image> BuySellButtonImage;
    Ref<Label> BuySellButtonText;
    Ref<Label> BuySellButtonPriceText;
    Ref<Node> EnchantButton;
    Ref<Node> SalvageButton;
    Template<UISalvagePopup> SalvagePopupPrefab;
    Template<UIEnchantPopup> EnchantPopupPrefab;

    /// Makes the popup over `parent` for an item that lies where `mode` says.
    static UIItemDetailsPopup& OpenFor(const Template<UIItemDetailsPopup>& prefab, Canvas* parent, PopupModes mode,
                                       std::shared_ptr<ItemDTO> item, LootContainer* lootContainer = nullptr);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void EquipButtonClicked();
    void BuySellButtonClicked();
    void SalvageButtonClicked();
    void SalvageYesClicked();
    void EnchantButtonClicked();
    void EnchantPopupClosed();
    void CloseButtonClicked(bool playCloseSound);

    // The two pages.
    void ItemDetailsPageClicked(int pageNumber);
    void ShowItemMainDetails();
    void ShowItemBluePrintDetails();
    void PopulateMainDetails();
    void PopulateBluePrintDetails();
    void PopulateEnchantmentLevel();
    /// " (+20)" and the like, after a value: what it would change against what is worn.
    std::string BuildCompareText(float baseValue, float newValue, std::string_view extra) const;

    /// Gives an item that nobody owned to the playing hero, and saves it.
    static void AddItemToBag(const std::shared_ptr<ItemDTO>& item);
    /// Fills the salvage preview with what the template yields.
    static void GenerateSalvageResources(const ItemTemplateDTO& itemTemplate);
    /// Credits what salvaging an item of the template yields.
    static void GrantSalvage(const ItemTemplateDTO& itemTemplate);

    bool CanEquipRemove() const { return _canEquipRemove; }
    bool CanBuy() const { return _canBuy; }
    GameGlobals::EquipmentSlotDictionary TargetSlot() const { return _equipmentSlot; }
    const std::shared_ptr<ItemDTO>& ItemToReplace() const { return _itemToReplace; }
    bool IsBluePrintOn() const { return _isBluePrintOn; }

private:
    const ItemTraits& Shown() const override { return *Item; }
    void DecideSlots();
    void DecideKeys();
    void ShowPrice();
    void Refuse(bool& rule, Image& image, Label& label);
    bool BeginAction();
    void Equip();
    std::string MainStatLines() const;
    std::string ShareCompareLines() const;

    bool _canEquipRemove = true;
    bool _canBuy = true;
    GameGlobals::EquipmentSlotDictionary _equipmentSlot{};
    std::shared_ptr<ItemDTO> _itemToReplace;
    std::shared_ptr<ItemDTO> _offhand;
    std::shared_ptr<ItemDTO> _weapon;
    int _baseEnchantAmount = 0;
    bool _isBluePrintOn = false;
    /// An action has run: nothing else may before the popup is gone.
    bool _hasActed = false;
};
