#include "ui/items/ItemsTest.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/enchant/UIEnchantPopup.h"
#include "ui/items/grid/UIItemsGridBase.h"

#include <map>

using namespace GameGlobals;

namespace {

/// What a loop of the town's trades gives and takes, resource by resource.
using Change = std::map<ResourceDictionary, double>;

void Add(Change& change, const ResourceAmounts& amounts, double sign) {
    for (const auto& amount : amounts)
        change[amount->ResourceID] += sign * amount->Amount;
}

/// Each trade of every item of the catalog, priced by the same functions as the windows use, and each loop that
/// starts and ends without the item: buying and selling, buying and salvaging, crafting and salvaging, crafting and
/// selling, and enchanting before selling. Materials and gems are worth what the alchemist asks for them in gold;
/// stones cannot be bought and are worth nothing, which only makes a gain easier to find.
class EconomyTest : public ItemsTest {
protected:
    EconomyTest() { PriceResources(); }

    double Worth(const Change& change) const {
        double worth = 0;
        for (const auto& [resource, amount] : change)
            worth += amount * (_goldEach.contains(resource) ? _goldEach.at(resource) : 0);
        return worth;
    }

    /// Loses no resource and gains one: a gain out of nothing, however the resources are priced.
    static bool IsFree(const Change& change) {
        const bool losesNone = std::ranges::all_of(change, [](const auto& each) { return each.second >= 0; });
        return losesNone && std::ranges::any_of(change, [](const auto& each) { return each.second > 0; });
    }

    /// The best roll of the template, as the shop, the bench or loot may give it.
    static std::shared_ptr<ItemDTO> BestOf(const ItemTemplateDTO& itemTemplate) {
        auto item = GameGlobalData::GenerateItem(itemTemplate);
        item->Damage = itemTemplate.BaseDamage == 0 ? 0 : itemTemplate.HighestRoll(itemTemplate.BaseDamage);
        item->Defense = itemTemplate.BaseDefense == 0 ? 0 : itemTemplate.HighestRoll(itemTemplate.BaseDefense);
        return item;
    }

    static ResourceAmounts SalvageOf(const ItemTemplateDTO& itemTemplate) {
        GameGlobalData::CurrentSalvageResources.clear();
        UIItemDetailsPopup::GenerateSalvageResources(itemTemplate);
        return GameGlobalData::CurrentSalvageResources;
    }

    static ResourceAmounts RecipeOf(const ItemTemplateDTO& itemTemplate) {
        GameGlobalData::CurrentCraftResourcesRequired.clear();
        UIItemsGridBase::GenerateCurrentCraftResourcesRequired(itemTemplate);
        return GameGlobalData::CurrentCraftResourcesRequired;
    }

    /// Checks one loop of one item: its worth must not grow, nor may it give without taking.
    void ExpectNoGain(const Change& change, const std::string& loop, const ItemTemplateDTO& itemTemplate) const {
        EXPECT_LE(Worth(change), 0) << loop << " of " << itemTemplate.Name;
        EXPECT_FALSE(IsFree(change)) << loop << " of " << itemTemplate.Name;
    }

private:
    /// Gold is worth itself; a brewed resource what its brew costs, gems first since other brews take them.
    void PriceResources() {
        _goldEach[ResourceDictionary::Gold] = 1;
        for (const bool isGemsPass : {true, false}) {
            std::map<ResourceDictionary, std::pair<double, int>> costs; // Gold worth and amount of each outcome.
            for (const auto& line : GameGlobalData::AlchemyTemplates) {
                if ((line->OutcomeResourceID == ResourceDictionary::Gem) != isGemsPass)
                    continue;
                const double each =
                    _goldEach.contains(line->RequiredResourceID) ? _goldEach[line->RequiredResourceID] : 0;
                costs[line->OutcomeResourceID].first += each * line->RequiredAmount;
                costs[line->OutcomeResourceID].second = line->OutcomeAmount;
            }
            for (const auto& [outcome, cost] : costs)
                _goldEach[outcome] = cost.first / cost.second;
        }
    }

    std::map<ResourceDictionary, double> _goldEach;
};

TEST_F(EconomyTest, TheAlchemistPricesEveryMaterialOfTheBench) {
    for (const ResourceDictionary material :
         {ResourceDictionary::Gem, ResourceDictionary::Wood, ResourceDictionary::Cloth, ResourceDictionary::Leather,
          ResourceDictionary::Steel})
        EXPECT_GT(Worth({{material, 1}}), 0) << static_cast<int>(material);
}

TEST_F(EconomyTest, BuyingThenSellingOrSalvagingNeverPays) {
    for (const auto& itemTemplate : GameGlobalData::ItemTemplates) {
        const auto item = BestOf(*itemTemplate);
        ExpectNoGain({{ResourceDictionary::Gold, item->SellPrice() - item->BuyPrice()}}, "buying and selling",
                     *itemTemplate);
        Change salvaged{{ResourceDictionary::Gold, -item->BuyPrice()}};
        Add(salvaged, SalvageOf(*itemTemplate), 1);
        ExpectNoGain(salvaged, "buying and salvaging", *itemTemplate);
    }
}

TEST_F(EconomyTest, CraftingThenSalvagingSellingOrEnchantingNeverPays) {
    int recipes = 0;
    for (const auto& itemTemplate : GameGlobalData::ItemTemplates) {
        if (itemTemplate->ItemCraftTemplate.empty())
            continue;
        ++recipes;
        const ResourceAmounts recipe = RecipeOf(*itemTemplate);
        Change salvaged;
        Add(salvaged, recipe, -1);
        Add(salvaged, SalvageOf(*itemTemplate), 1);
        ExpectNoGain(salvaged, "crafting and salvaging", *itemTemplate);

        const auto item = BestOf(*itemTemplate);
        Change sold;
        Add(sold, recipe, -1);
        sold[ResourceDictionary::Gold] += item->SellPrice();
        ExpectNoGain(sold, "crafting and selling", *itemTemplate);

        // One level of enchantment, paid for and sold with the item.
        const int step = UIEnchantPopup::EnchantStep(*item);
        if (step == 0)
            continue;
        GameGlobalData::CurrentEnchantResourcesRequired.clear();
        GameGlobalData::GenerateEnchantResources(*item, 1, step);
        Change enchanted{{ResourceDictionary::Gold, -item->SellPrice()}};
        Add(enchanted, GameGlobalData::CurrentEnchantResourcesRequired, -1);
        item->Enchantment = std::make_shared<ItemEnchantmentDTO>();
        item->Enchantment->EnchantmentLevel = 1;
        (item->Damage > 0 ? item->Damage : item->Defense) += step;
        enchanted[ResourceDictionary::Gold] += item->SellPrice();
        ExpectNoGain(enchanted, "enchanting and selling", *itemTemplate);
    }
    EXPECT_GT(recipes, 0);
}

// A brew never yields gold, nor what it is brewed from: no round of brews can feed itself.
TEST_F(EconomyTest, NoBrewGivesBackWhatItTakes) {
    std::map<ResourceDictionary, std::vector<ResourceDictionary>> inputs;
    for (const auto& line : GameGlobalData::AlchemyTemplates)
        inputs[line->OutcomeResourceID].push_back(line->RequiredResourceID);
    ASSERT_FALSE(inputs.empty());
    for (const auto& [outcome, needed] : inputs) {
        EXPECT_NE(outcome, ResourceDictionary::Gold);
        EXPECT_EQ(std::ranges::count(needed, outcome), 0) << static_cast<int>(outcome);
        EXPECT_FALSE(needed.empty());
    }
}

} // namespace
