// The part of GameGlobalData that makes quests and their rewards.

#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"

using namespace GameGlobals;

namespace {

constexpr int HIGHEST_CRAFT_QUEST_TIER = 5;

struct Reward {
    int Gold = 0;
    int Gems = 0;
};

// UnlockedArea may lie past the last area, so it is clamped before it is used as an area number.
int FurthestArea(const CharacterDTO& hero) {
    return std::clamp(hero.UnlockedArea, 1, AdventureProgressManager::AreaCount);
}

// A hero past the last area has all of that area's levels open; UnlockedLevel then no longer
// speaks of the area that FurthestArea returns.
int FurthestLevel(const CharacterDTO& hero) {
    return hero.UnlockedArea > AdventureProgressManager::AreaCount ? LEVELS_PER_AREA : hero.UnlockedLevel;
}

/// From 1 in the first areas to 4 in the last.
int AreaFactor(int area) {
    // Areas 1 and 2 give 1, areas 3 to 5 give 2, areas 6 and 7 give 3.
    return CeilToInt(area / 2.5f);
}

// The harder the group, the fewer the kills. Bosses fall to the 0 of the default, which SetUpHunt
// avoids by leaving them out of its choice.
int KillsFor(EnemyDifficultyGroupDictionary group) {
    using enum EnemyDifficultyGroupDictionary;
    switch (group) {
    case Easy: return 10;
    case Medium: return 8;
    case Hard:
    case Elite: return 5;
    default: return 0;
    }
}

void SetUpSearch(CharacterQuestDTO& quest, int area) {
    // Grows by 5 with every second area: 15 in areas 1 and 2, 20 in areas 3 and 4.
    quest.Required = CeilToInt(area * 0.5f) * 5 + 10;
}

void SetUpHunt(CharacterQuestDTO& quest, int area, int level) {
    const int furthest = ContentLevel(area, level);
    // The prey stands at the hero's furthest content level or one below it. It is used without a
    // null check, so the enemy data must hold an enemy other than a boss at one of these levels.
    const auto prey = RandomListObject(FilterRecords(GameGlobalData::Enemies, [&](const EnemyDTO& enemy) {
        return (enemy.CalculatedLevel() == furthest || enemy.CalculatedLevel() == furthest - 1) &&
               enemy.EnemyDifficultyGroupID != EnemyDifficultyGroupDictionary::Boss;
    }));
    // The factor comes from the hero's furthest area, while the quest's area below is the prey's
    // own, which can be an earlier one. A Medium prey for a hero in area 4 takes 8 * 2 = 16 kills.
    quest.Required = KillsFor(prey->EnemyDifficultyGroupID) * AreaFactor(area);
    quest.EnemyID = prey->ID;
    quest.EnemyName = prey->Name;
    quest.Area = prey->Area;
    quest.Level = prey->Level;
}

void SetUpCraft(CharacterQuestDTO& quest, int area) {
    const int tier = std::min(area, HIGHEST_CRAFT_QUEST_TIER);
    // Orders an item of the hero's tier or the one below that does not drop, since a drop would be
    // no proof of crafting; necklaces and rings are left out.
    const auto order = RandomListObject(FilterRecords(GameGlobalData::ItemTemplates, [&](const ItemTemplateDTO& item) {
        return (item.Tier == tier || item.Tier == tier - 1) && !item.CanDrop &&
               item.ItemTypeID != ItemTypesDictionary::Necklace && item.ItemTypeID != ItemTypesDictionary::Ring;
    }));
    // Tiers 1 and 2 ask for three items, tiers 3 and 4 for two, tier 5 for one.
    quest.Required = order->Tier < 3 ? 3 : order->Tier < 5 ? 2 : 1;
    quest.ItemTemplateID = order->ID;
    quest.ItemName = order->Name;
}

void SetUpRun(CharacterQuestDTO& quest, int area, int level) {
    constexpr std::array SECONDS_BY_LEVEL{120, 180, 240, 300, 300};
    quest.Area = area;
    quest.Level = Random::Range(1, level + 1);
    // The level counts from 1 and the table from 0. The table has five entries, so LEVELS_PER_AREA
    // must not exceed five. A run on level 3 has to be done in 240 seconds.
    quest.Required = SECONDS_BY_LEVEL[std::min(quest.Level, LEVELS_PER_AREA) - 1];
}

/// Pays the recipe's gold and gems back with interest; for a recipe without them, pays by the item's level.
Reward CraftReward(const CharacterQuestDTO& quest) {
    const auto item = GameGlobalData::GetItemTemplate(quest.ItemTemplateID);
    // Gold and gems are decided separately, so a recipe can pay one by cost and the other by
    // level. Three items at 500 gold each pay 500 * 2 * 3 = 3000 gold; without a gold line, three
    // items of level 10 pay 3 * 10 * 200 = 6000.
    const auto pay = [&](ResourceDictionary resourceID, float timesCost, int perItemLevel) {
        const auto line = FindRecord(item->ItemCraftTemplate, &ItemCraftTemplateDTO::ResourceID, resourceID);
        return RoundToInt(line ? line->Amount * timesCost * quest.Required
                               : quest.Required * (item->ItemLevel * perItemLevel));
    };
    return {pay(ResourceDictionary::Gold, 2, 200), pay(ResourceDictionary::Gem, 1.5f, 1)};
}

Reward RewardFor(const CharacterQuestDTO& quest, int furthestArea) {
    const int contentLevel = ContentLevel(quest.Area, quest.Level);
    switch (quest.QuestID) {
    case QuestDictionary::SearchForSupplies:
        // Twenty supplies for a hero in area 3 pay 20 * 105 * 2 = 4200 gold and 20 / 2.5 = 8 gems.
        return {RoundToInt(quest.Required * 105) * AreaFactor(furthestArea), RoundToInt(quest.Required / 2.5f)};
    case QuestDictionary::TheHunt: return {750 * contentLevel, 2 * contentLevel};
    case QuestDictionary::Craftsman: return CraftReward(quest);
    case QuestDictionary::Runner: return {650 * contentLevel, RoundToInt(1.5f * contentLevel)};
    default: return {};
    }
}

} // namespace

// Replaces the hero's quest with one of another kind, so the same kind never comes twice in a row.
// The quest data must leave at least one other kind open at the hero's level, because the choice
// is dereferenced at once.
std::shared_ptr<CharacterQuestDTO> GameGlobalData::GenerateNewCharacterQuest(const CharacterDTO& character) {
    const auto old = FindRecord(CharacterQuests, &CharacterQuestDTO::CharacterID, character.ID);
    const QuestDictionary oldKind = old ? old->QuestID : QuestDictionary::None;

    auto quest = std::make_shared<CharacterQuestDTO>();
    quest->CharacterID = character.ID;
    quest->Quest = RandomListObject(FilterRecords(
        Quests, [&](const QuestDTO& kind) { return kind.MinCharacterLevel <= character.Level && kind.ID != oldKind; }));
    quest->QuestID = quest->Quest->ID;
    // A new quest is already running and needs no press on the start button.
    quest->InProgress = true;

    const int area = FurthestArea(character);
    switch (quest->QuestID) {
    case QuestDictionary::SearchForSupplies: SetUpSearch(*quest, area); break;
    case QuestDictionary::TheHunt: SetUpHunt(*quest, area, FurthestLevel(character)); break;
    case QuestDictionary::Craftsman: SetUpCraft(*quest, area); break;
    case QuestDictionary::Runner: SetUpRun(*quest, area, FurthestLevel(character)); break;
    case QuestDictionary::None: break;
    }

    // The old quest leaves the list only when the new one is fully set up, so an exception during
    // the set-up leaves the old one in place.
    std::erase(CharacterQuests, old);
    CharacterQuests.push_back(quest);
    return quest;
}

void GameGlobalData::GenerateQuestReward(const CharacterQuestDTO& characterQuest) {
    // The area is that of the hero being played, whoever the quest belongs to.
    const Reward reward = RewardFor(characterQuest, FurthestArea(*CurrentCharacter.BaseData));
    CurrentQuestReward = {MakeResourceAmount(ResourceDictionary::Gold, reward.Gold),
                          MakeResourceAmount(ResourceDictionary::Gem, reward.Gems)};
}

// The share shrinks as the hero grows: 30% of the next level's experience up to level 10, 25% up
// to level 20, and 5% above level 50. A level 15 hero who needs 2000 gets 500.
int GameGlobalData::GetCurrentQuestExpReward() {
    const int level = CurrentCharacter.BaseData->Level;
    const float share = level <= 10 ? 0.3f : level <= 20 ? 0.25f : level <= 30 ? 0.2f : level <= 50 ? 0.1f : 0.05f;
    return RoundToInt(share * CurrentCharacter.NextLevelExp());
}
