/*
 * Runs the shop: it makes a random stock for every hero, keeps the stocks in global data and links
 * the shop and bag grids to the window. GenerateShopItems renews all stocks when the time is up
 * and otherwise fills in missing ones. A forced refresh relies on this by deleting the playing
 * hero's stock first. The quick sale switch is held here and copied to the bag grid.
 */
#include "ui/items/shop/UIShopWindow.h"

#include "engine/core/Random.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/kit/UIAdsManager.h"
#include <limits>

namespace {

constexpr Color LABEL_OFF{1, 1, 1, 1};

} // namespace

int UIShopWindow::ShopLevel(const CharacterDTO& hero) {
    // Each area counts for five levels: area 1 with level 3 gives 5 + 3 - 5 = 3, and area 3 with
    // level 2 gives 12, unless the cap is lower.
    return std::min(hero.UnlockedArea * 5 + hero.UnlockedLevel - 5, MAX_SHOP_LEVEL);
}

// A hero with no template at its level gets an empty stock rather than a draw from nothing.
std::shared_ptr<CharacterShopItemsDTO> UIShopWindow::MakeStock(const CharacterDTO& hero) {
    const int level = ShopLevel(hero);
    RecordList<ItemTemplateDTO> candidates;
    // The band leaves out its lower end and includes the hero's shop level. At level 12, a band of
    // 5 would admit item levels 8 to 12.
    for (const auto& itemTemplate : GameGlobalData::ItemTemplates)
        if (!itemTemplate->IsRare && itemTemplate->CanDrop && itemTemplate->ItemLevel > level - LEVEL_BAND &&
            itemTemplate->ItemLevel <= level)
            candidates.push_back(itemTemplate);

    auto stock = std::make_shared<CharacterShopItemsDTO>();
    stock->CharacterID = hero.ID;
    if (candidates.empty())
        return stock;
    // The stock grows with the choice of templates, within its limits. At a share of 0.25, 40
    // candidates would give 10 before clamping. A template may be drawn more than once, so a few
    // candidates can still fill the minimum.
    const int count =
        std::clamp(RoundToInt(static_cast<float>(candidates.size()) * STOCK_PER_CANDIDATE), MIN_STOCK, MAX_STOCK);
    for (int i = 0; i < count; ++i) {
        const auto item =
            GameGlobalData::GenerateItem(*candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
        // Goods in stock have no owner, place or slot of their own. The hero they are offered to
        // is noted on the stock instead.
        item->CharacterID.clear();
        item->ItemLocationID = GameGlobals::ItemLocationDictionary::None;
        item->EquipmentSlotID = GameGlobals::EquipmentSlotDictionary::None;
        stock->Items.push_back(item);
    }
    return stock;
}

void UIShopWindow::GenerateShopItems() {
    auto& stocks = GameGlobalData::CurrentShopItems;
    const float now = Time::Now();
    // With a period of 600 and a last refresh at 100, the stocks are due from 700 on.
    const bool isDue = GameGlobalData::LastShopRefresh == 0 || now >= GameGlobalData::LastShopRefresh + REFRESH_SECONDS;
    // 0 means never, so a rebuild at the very start of the clock is noted as just after it.
    if (isDue)
        GameGlobalData::LastShopRefresh = std::max(now, std::numeric_limits<float>::min());
    for (const auto& hero : GameGlobalData::Characters) {
        const auto held = std::ranges::find(stocks, hero->ID, &CharacterShopItemsDTO::CharacterID);
        if (!isDue && held != stocks.end())
            continue;
        // The search is repeated for each hero because erasing and adding make earlier iterators
        // invalid.
        if (held != stocks.end())
            stocks.erase(held);
        stocks.push_back(MakeStock(*hero));
    }
}

void UIShopWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("ShopItemGrid", ShopItemGrid);
    fields("CharacterBagItems", CharacterBagItems);
    fields("GoldText", GoldText);
    fields("QuickSellToggleOn", QuickSellToggleOn);
    fields("QuickSellText", QuickSellText);
    fields("QuickSellToggleOnColor", QuickSellToggleOnColor);
    fields("onCloseScreen", onCloseScreen);
    fields.Handler("RefreshGoldText", &UIShopWindow::RefreshGoldText);
    fields.Handler("RefreshClicked", &UIShopWindow::RefreshClicked);
    fields.Handler("QuickSellClick", &UIShopWindow::QuickSellClick);
    fields.Handler("CloseScreen", &UIShopWindow::CloseScreen);
}

// The stock exists before either grid draws at its first frame.
void UIShopWindow::OnCreate() {
    UIWindow::OnCreate();
    RefreshGoldText();
    GenerateShopItems();
}

void UIShopWindow::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    UIAdsManager::Instance->onAdsSuccessfulShopRefresh.AddListener(this, &UIShopWindow::ForceRefreshInitialize);
    // The grid keeps its own copy of the switch, so it is set here and again at every toggle.
    CharacterBagItems->IsQuickSale = _isQuickSell;
}

void UIShopWindow::OnFrame() {
    // The flag is lowered before the work, so one request leads to one refresh.
    if (std::exchange(_forceRefresh, false))
        ForceRefresh();
}

void UIShopWindow::OnDestroy() {
    // The manager may already be gone when the window is destroyed.
    if (UIAdsManager::Instance)
        UIAdsManager::Instance->onAdsSuccessfulShopRefresh.RemoveListeners(this);
    onCloseScreen.RemoveAllListeners();
    UIWindow::OnDestroy();
}

void UIShopWindow::RefreshGoldText() {
    GoldText->Text =
        FormatNumber(GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::Gold), "#,0") + " <sprite=0>";
}

void UIShopWindow::RefreshClicked() {
    UIAdsManager::Instance->ShowAdsClicked(UIAdsManager::ManagerModes::Shop,
                                           "Would you like to watch a short advertisement video? Items in the shop "
                                           "will be refreshed for this character if you watch it.");
}

void UIShopWindow::QuickSellClick() {
    _isQuickSell = !_isQuickSell;
    QuickSellToggleOn->SetActive(_isQuickSell);
    QuickSellText->TextColor = _isQuickSell ? QuickSellToggleOnColor : LABEL_OFF;
    CharacterBagItems->IsQuickSale = _isQuickSell;
    UISFXPlayer::Instance->PlaySelect();
}

void UIShopWindow::ForceRefresh() {
    // With its stock gone, the playing hero counts as having none and gets a new one even when the
    // time is not up. The other heroes keep theirs unless the timed refresh is due as well.
    std::erase_if(GameGlobalData::CurrentShopItems, [](const auto& stock) {
        return stock->CharacterID == GameGlobalData::CurrentCharacter.BaseData->ID;
    });
    GenerateShopItems();
    // The grid is drawn again last, once the new stock is in the global list.
    ShopItemGrid->Refresh();
}
