#include "state/StoreSnapshot.h"

#include "state/GameGlobalData.h"

namespace {

using Store = GameGlobalData;

template <class Record>
std::function<void()> Keeper(RecordList<Record>& list) {
    std::vector<Record> values;
    for (const auto& record : list)
        values.push_back(*record);
    return [&list, records = list, values = std::move(values)] {
        list = records;
        for (std::size_t i = 0; i < records.size(); ++i)
            *records[i] = values[i];
    };
}

template <class Record>
std::function<void()> Keeper(Record& record) {
    return [&record, value = record] { record = value; };
}

/// An enchantment hangs from its item, and the store's list of them is only what the last load found.
std::function<void()> EnchantmentsKeeper() {
    RecordList<ItemEnchantmentDTO> enchantments;
    for (const auto& item : Store::Items) {
        if (item->Enchantment)
            enchantments.push_back(item->Enchantment);
    }
    // The keeper holds a reference to its list, so the list must live as long as the keeper.
    auto list = std::make_shared<RecordList<ItemEnchantmentDTO>>(std::move(enchantments));
    return [list, keep = Keeper(*list)] { keep(); };
}

std::function<void()> HeroKeeper() {
    const CurrentCharacterData& hero = Store::CurrentCharacter;
    return [base = hero.BaseData, extra = hero.BaseExtraData, arena = hero.ArenaData, quest = hero.CurrentQuestData,
            set = hero.SetEquipped, bag = hero.ItemsBag, worn = hero.ItemsEquipped, skills = hero.EquippedSkills,
            passives = hero.EquippedPassiveSkills] {
        CurrentCharacterData& hero = Store::CurrentCharacter;
        hero.BaseData = base;
        hero.BaseExtraData = extra;
        hero.ArenaData = arena;
        hero.CurrentQuestData = quest;
        hero.SetEquipped = set;
        hero.ItemsBag = bag;
        hero.ItemsEquipped = worn;
        hero.EquippedSkills = skills;
        hero.EquippedPassiveSkills = passives;
        if (base)
            hero.RefreshStats();
    };
}

} // namespace

StoreSnapshot StoreSnapshot::Take() {
    StoreSnapshot snapshot;
    snapshot._restorers = {
        Keeper(Store::Characters),
        Keeper(Store::CharactersExtra),
        Keeper(Store::CharacterArenas),
        Keeper(Store::CharacterQuests),
        Keeper(Store::Items),
        Keeper(Store::ItemsStash),
        EnchantmentsKeeper(),
        Keeper(Store::CharacterSkills),
        Keeper(Store::CharacterPassiveSkills),
        Keeper(Store::CharacterSkillsComplete),
        Keeper(Store::CharacterPassiveSkillsComplete),
        Keeper(Store::AccountResource),
        Keeper(Store::AccountResourceComplete),
        Keeper(Store::CurrentShopItems),
        Keeper(Store::Settings),
        Keeper(Store::SettingsExtra),
        // Not a record, but paid out and drawn again by the claim that saves the quest.
        Keeper(Store::CurrentQuestReward),
        // Last, since it counts the hero's numbers from the records.
        HeroKeeper(),
    };
    return snapshot;
}

void StoreSnapshot::Restore() const {
    for (const auto& restore : _restorers)
        restore();
}
