#pragma once

#include "data/Records.h"
#include "ui/kit/UIWindow.h"

class Label;
class UIItemsGridBase;

/// The shopkeeper's counter: the playing hero's stock beside its bag, the account's gold, a switch that sells a tapped
/// bag item at once, and a key that refreshes the stock after an advert. It also keeps every hero's stock.
class UIShopWindow : public UIWindow {
public:
    /// Game time between two rebuilds of every stock.
    static constexpr float REFRESH_SECONDS = 900;
    /// Heroes past it shop at it.
    static constexpr int MAX_SHOP_LEVEL = 26;
    /// A stock draws from templates of this many item levels, up to the shop's.
    static constexpr int LEVEL_BAND = 5;
    static constexpr float STOCK_PER_CANDIDATE = 0.5f;
    static constexpr int MIN_STOCK = 1;
    static constexpr int MAX_STOCK = 15;

    Ref<UIItemsGridBase> ShopItemGrid;
    Ref<UIItemsGridBase> CharacterBagItems;
    Ref<Label> GoldText;
    Ref<Node> QuickSellToggleOn;
    Ref<Label> QuickSellText;
    Color QuickSellToggleOnColor{1};
    Event<> onCloseScreen;

    /// Rebuilds every stock once the period has passed, and makes those of heroes who have none.
    static void GenerateShopItems();
    /// The level of the items that a hero is offered.
    static int ShopLevel(const CharacterDTO& hero);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void RefreshGoldText();
    void RefreshClicked();
    void QuickSellClick();
    void ForceRefreshInitialize() { _forceRefresh = true; }
    void ForceRefresh();
    void CloseScreen() { CloseWithSound(onCloseScreen); }

    bool IsQuickSell() const { return _isQuickSell; }

private:
    static std::shared_ptr<CharacterShopItemsDTO> MakeStock(const CharacterDTO& hero);

    bool _forceRefresh = false;
    bool _isQuickSell = false;
};
