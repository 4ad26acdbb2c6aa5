/*
 * Works out an item's roll limits and its shop prices from its stats.
 */
#include "data/records/ItemRecords.h"

namespace {

constexpr std::int64_t GOLD_PER_ITEM_LEVEL = 110;
constexpr std::int64_t GOLD_PER_ENCHANTMENT_LEVEL = 1000;
constexpr float SHOP_MARKUP = 50;

} // namespace

int ItemTemplateDTO::LowestRoll(int base) const {
    return RoundToInt(base - VariancePercentMin * base);
}

int ItemTemplateDTO::HighestRoll(int base) const {
    return RoundToInt(VariancePercentMax * base + base);
}

int ItemDTO::BuyPrice() const {
    return Saturate(Damage + GOLD_PER_ITEM_LEVEL * ItemLevel + Defense);
}

// With damage 50, defence 0, item level 10 and enchantment level 2, BuyPrice is 1150, and this
// gives 23 + 2000 = 2023.
int ItemDTO::SellPrice() const {
    return std::max(1,
                    Saturate(RoundToInt(BuyPrice() / SHOP_MARKUP) + GOLD_PER_ENCHANTMENT_LEVEL * EnchantmentLevel()));
}
