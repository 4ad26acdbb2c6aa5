/*
 * Puts together the playing hero from the loaded lists, answers lookups and cost checks on them,
 * and applies the display settings. SetCurrentCharacter picks one character's rows out of the
 * shared lists and ends by having the hero recompute its numbers. The cost checks compare a list
 * of required resources with what the account holds and spend nothing.
 */
#include "state/GameGlobalData.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace {

// Each line is compared on its own with the whole holding; amounts are not added up across lines.
// An empty cost counts as affordable, so a working list has to be filled before its check means
// anything.
template <class Line>
bool CanAfford(const RecordList<Line>& cost) {
    return std::ranges::all_of(
        cost, [](const auto& line) { return GameGlobalData::GetResourceAmount(line->ResourceID) >= line->Amount; });
}

// Serves both active and passive skills, with the member pointer naming the field that holds the
// slot number. Slot numbers count from 1: number 2 goes to index 1, while 0 or a number past the
// array is skipped. If two skills claim one slot, the later in the list wins.
template <class Slots, class Skill, class SlotNumber>
void FillSlots(Slots& slots, const RecordList<Skill>& skills, SlotNumber slotNumber, const std::string& characterID) {
    // Empties the slots first, or skills of the previous hero would stay in slots that this one
    // leaves free.
    slots = {};
    for (const auto& skill : skills) {
        const int number = (*skill).*slotNumber;
        if (skill->CharacterID == characterID && number >= 1 && number <= std::ssize(slots))
            slots[number - 1] = skill;
    }
}

} // namespace

void GameGlobalData::Reset() {
    CurrentCharacter.Reset();
    CurrentShopItems.clear();
    ItemsCraftable.clear();
    // The loop goes over pointers because an initializer list copies its elements, and clearing
    // copies would leave the real lists full.
    for (ResourceAmounts* list : {&CurrentCraftResourcesRequired, &CurrentEnchantResourcesRequired,
                                  &CurrentSalvageResources, &CurrentQuestReward, &CurrentAlchemyResourcesRequired})
        list->clear();
    LastShopRefresh = 0;
    LookAroundSensitivity = 1;
    LookAroundYInvert = 1;
}

// The four required records are looked up before anything is assigned, so a missing one leaves the
// previous hero in place.
void GameGlobalData::SetCurrentCharacter(const std::string& characterID) {
    const auto base = RequireRecord(Characters, &CharacterDTO::ID, characterID);
    const auto extra = RequireRecord(CharactersExtra, &CharacterExtraDTO::CharacterID, characterID);
    const auto arena = RequireRecord(CharacterArenas, &CharacterArenaDTO::CharacterID, characterID);
    const auto quest = RequireRecord(CharacterQuests, &CharacterQuestDTO::CharacterID, characterID);

    CurrentCharacterData& hero = CurrentCharacter;
    hero.BaseData = base;
    hero.BaseExtraData = extra;
    hero.ArenaData = arena;
    hero.CurrentQuestData = quest;
    GenerateQuestReward(*quest);
    // RefreshStats only clamps health and mana in a game scene, so they are filled here first;
    // otherwise the previous hero's values would carry over. MaxHealth and MaxMana follow the
    // attributes, so BaseData must already be set.
    hero.SetCurrentHealth(hero.MaxHealth());
    hero.SetCurrentMana(hero.MaxMana());

    using enum GameGlobals::ItemLocationDictionary;
    const auto owned = FilterRecords(Items, &ItemDTO::CharacterID, characterID);
    hero.ItemsBag = FilterRecords(owned, &ItemDTO::ItemLocationID, Bag);
    hero.ItemsEquipped = FilterRecords(owned, &ItemDTO::ItemLocationID, Equipment);
    FillSlots(hero.EquippedSkills, CharacterSkillsComplete, &CharacterSkillDTO::SkillSlotNumber, characterID);
    FillSlots(hero.EquippedPassiveSkills, CharacterPassiveSkillsComplete,
              &CharacterPassiveSkillDTO::PassiveSkillSlotNumber, characterID);
    // Comes last because it reads the worn items and passive skills assigned above.
    hero.RefreshStats();
}

// Lets a caller find out, without raising an error, whether SetCurrentCharacter would find the
// quest it requires.
bool GameGlobalData::CharacterQuestExists(const std::string& characterID) {
    return FindRecord(CharacterQuests, &CharacterQuestDTO::CharacterID, characterID) != nullptr;
}

std::shared_ptr<ItemTemplateDTO> GameGlobalData::GetItemTemplate(int itemTemplateID) {
    return RequireRecord(ItemTemplates, &ItemTemplateDTO::ID, itemTemplateID);
}

std::shared_ptr<ItemSetDTO> GameGlobalData::GetItemSet(int itemSetID) {
    return RequireRecord(ItemSets, &ItemSetDTO::ID, itemSetID);
}

std::shared_ptr<SkillDTO> GameGlobalData::GetSkill(int skillID) {
    return RequireRecord(Skills, &SkillDTO::ID, skillID);
}

std::shared_ptr<AccountResourceCompleteDTO>
GameGlobalData::MakeResourceAmount(GameGlobals::ResourceDictionary resourceID, int amount) {
    return std::make_shared<AccountResourceCompleteDTO>(*RequireRecord(Resource, &ResourceDTO::ID, resourceID), amount);
}

// A resource without a row in the account counts as 0.
int GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary resourceID) {
    const auto held = FindRecord(AccountResource, &AccountResourceDTO::ResourceID, resourceID);
    return held ? held->Amount : 0;
}

bool GameGlobalData::CanCraft(int itemTemplateID) {
    return CanAfford(GetItemTemplate(itemTemplateID)->ItemCraftTemplate);
}

bool GameGlobalData::CanCraft() {
    return CanAfford(CurrentCraftResourcesRequired);
}

bool GameGlobalData::CanEnchant() {
    return CanAfford(CurrentEnchantResourcesRequired);
}

bool GameGlobalData::CanAlchemyCraft() {
    return CanAfford(CurrentAlchemyResourcesRequired);
}

// A higher level means a lower resolution: 1 gives three quarters, 2 gives half, and any other
// value gives the full resolution.
void GameGlobalData::SetResolution() {
    const int level = SettingsExtra.ResolutionLevel();
    Screen::SetResolutionShare(level == 2 ? 0.5f : level == 1 ? 0.75f : 1);
}

void GameGlobalData::SetTextureQuality() {
    Renderer::SetTextureLevel(SettingsExtra.TextureLevel());
}
