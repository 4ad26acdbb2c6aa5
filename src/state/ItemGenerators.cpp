// The part of GameGlobalData that rolls items and prices their enchantment.

#include "state/GameGlobalData.h"

namespace {

// Gold for one level while the item stays within what it could have rolled.
constexpr float ENCHANT_GOLD = 1000;
constexpr float ENCHANT_GEMS = 10;
constexpr float ENCHANT_MATERIAL = 100;

// An initial item gets the lowest roll, with no chance involved. The + 1 treats the upper bound as
// excluded, so that the highest roll can come up too.
int Roll(const ItemTemplateDTO& itemTemplate, int base, bool takesLowest) {
    const int lowest = itemTemplate.LowestRoll(base);
    return base == 0 || takesLowest ? lowest : Random::Range(lowest, itemTemplate.HighestRoll(base) + 1);
}

int MainStat(int damage, int defense) {
    return damage > 0 ? damage : std::max(defense, 0);
}

} // namespace

std::shared_ptr<ItemDTO> GameGlobalData::GenerateItem(const ItemTemplateDTO& itemTemplate, bool isInitialItem) {
    auto item = std::make_shared<ItemDTO>();
    item->ID = Random::NewGuid();
    item->ItemTemplateID = itemTemplate.ID;
    item->CopyTraits(itemTemplate);
    item->Defense = Roll(itemTemplate, itemTemplate.BaseDefense, isInitialItem);
    item->Damage = Roll(itemTemplate, itemTemplate.BaseDamage, isInitialItem);
    return item;
}

// Appends to the required resources without clearing them. With a highest roll of 50, a present
// stat of 48 and a step of 2, three levels reach 50, 52 and 54 and cost 1000 + 1040 + 1080 = 3120
// gold.
void GameGlobalData::GenerateEnchantResources(const ItemDTO& item, int levels, int step) {
    const auto itemTemplate = GetItemTemplate(item.ItemTemplateID);
    const float highestRoll = itemTemplate->HighestRoll(MainStat(itemTemplate->BaseDamage, itemTemplate->BaseDefense));
    const std::int64_t present = MainStat(item.Damage, item.Defense);

    // A level costs more once it lifts the item past the best that could have been rolled.
    const auto charge = [&](GameGlobals::ResourceDictionary resourceID, float costOfLevel) {
        std::int64_t total = 0;
        // The 64-bit counter keeps level * step and the sum from overflowing an int.
        for (std::int64_t level = 1; level <= levels; ++level)
            total += RoundToInt(costOfLevel * std::max((present + level * step) / highestRoll, 1.0f));
        CurrentEnchantResourcesRequired.push_back(MakeResourceAmount(resourceID, Saturate(total)));
    };

    using enum GameGlobals::ResourceDictionary;
    charge(Gold, ENCHANT_GOLD);
    charge(Gem, ENCHANT_GEMS);
    // The salvage list decides which materials are charged, not how much. Gold and gems are
    // skipped because they are charged above.
    for (const auto& yield : itemTemplate->SalvageTemplate)
        if (yield->ResourceID != Gold && yield->ResourceID != Gem)
            charge(yield->ResourceID, ENCHANT_MATERIAL);
}
