/*
 * Works out the fighting values of the current hero and changes the hero's items, experience, life
 * and quest. RefreshStats rebuilds the totals from nothing out of worn gear, the set bonus and
 * passive skills; damage, defense and the maxima are then computed from those totals and the
 * attributes on each call. The item methods move records between lists without refreshing the
 * totals. Experience, death and quest changes are saved at once, and listeners hear of changes
 * through events. Most methods need BaseData to be set.
 */
#include "state/CurrentCharacterData.h"

#include "data/GameDataManager.h"
#include "engine/core/LocalClock.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"

using namespace GameGlobals;

namespace {

// These are 64 bits wide so that the products with attributes cannot overflow before Saturate
// narrows them. Vitality 10 gives 200 health before bonuses.
constexpr std::int64_t HEALTH_PER_VITALITY = 20;
constexpr std::int64_t MANA_PER_INTELLIGENCE = 5;
constexpr std::int64_t UNARMED_DAMAGE_PER_STRENGTH = 2;

void Add(int& total, int amount) {
    // The sum is made in 64 bits, where two ints cannot overflow.
    total = Saturate(std::int64_t{total} + amount);
}

// The share is a fraction: a base of 200 with 0.1 gives 220.
int Increased(std::int64_t base, float share) {
    return Saturate(base + RoundToInt(share * base));
}

int Refilled(int present, int amount, int maximum) {
    Add(present, amount);
    // Keeps the result from 0 to the maximum: 90 + 30 of 100 gives 100, and 10 - 25 gives 0.
    // Unlike std::clamp, this order stays defined, and gives 0, when the maximum is negative.
    return std::max(0, std::min(present, maximum));
}

// The default slot matters: moving an item to the bag or stash also clears the slot it was worn
// in.
void Place(ItemDTO& item, ItemLocationDictionary location,
           EquipmentSlotDictionary slot = EquipmentSlotDictionary::None) {
    item.ItemLocationID = location;
    item.EquipmentSlotID = slot;
}

void SetOwner(ItemDTO& item, const std::string& characterID) {
    item.CharacterID = characterID;
    // The enchantment carries an owner of its own, which must follow the item's.
    if (item.Enchantment)
        item.Enchantment->CharacterID = characterID;
}

} // namespace

void CurrentCharacterData::Reset() {
    BaseData = nullptr;
    BaseExtraData = nullptr;
    ArenaData = nullptr;
    CurrentQuestData = nullptr;
    SetEquipped = nullptr;
    ItemsBag.clear();
    ItemsEquipped.clear();
    EquippedSkills = {};
    EquippedPassiveSkills = {};
    // Set directly rather than through the setters, so clearing the hero raises no event.
    _currentHealth = _currentMana = 0;
    ClearStats();
}

void CurrentCharacterData::RefreshStats() {
    // Comes first because AddGear and the multipliers below read the set bonus.
    UpdateSetEquipped();
    ClearStats();
    const float gearManaShield = AddGear();
    AddPassiveSkills();
    _damageMultiplier += SetBonus().DamagePercentIncrease;
    _defenseMultiplier += SetBonus().DefensePercentIncrease;

    // Gear only strengthens a mana shield that a passive skill has raised.
    _manaShield = _manaShield > 0 ? Clamp01(gearManaShield + _manaShield) : 0;
    // Chances from gear, set and passives are summed without a limit, then cut to at most 1.
    _bonuses.CriticalHitChanceIncrease = Clamp01(_bonuses.CriticalHitChanceIncrease);

    const bool isPlaying = AdventureProgressManager::IsInDungeon;
    // During play the present health is kept and only cut to the new maximum, so changing gear
    // does not heal. Elsewhere the hero is filled up: with 80 of 200, play leaves 80 and other
    // places give 200.
    SetCurrentHealth(isPlaying ? Refilled(_currentHealth, 0, MaxHealth()) : MaxHealth());
    SetCurrentMana(isPlaying ? Refilled(_currentMana, 0, MaxMana()) : MaxMana());
}

void CurrentCharacterData::ClearStats() {
    _bonuses = {};
    _damageItems = _defenseItems = 0;
    _manaShield = 0;
    // The multipliers start at 1 because percentages are added to them: 0.1 and 0.2 make 1.3, not
    // 1.1 * 1.2.
    _damageMultiplier = _defenseMultiplier = 1;
}

void CurrentCharacterData::AddBonuses(const HeroBonuses& bonuses) {
    _bonuses.AttackSpeedIncrease += bonuses.AttackSpeedIncrease;
    _bonuses.CriticalHitChanceIncrease += bonuses.CriticalHitChanceIncrease;
    _bonuses.HealthPercentIncrease += bonuses.HealthPercentIncrease;
    _bonuses.ManaPercentIncrease += bonuses.ManaPercentIncrease;
}

// Returns the mana shield of gear and set instead of storing it, since RefreshStats counts it only
// when a passive skill gives one.
float CurrentCharacterData::AddGear() {
    float manaShield = 0;
    for (const auto& item : ItemsEquipped) {
        Add(_damageItems, CalculateItemDamage(*item));
        Add(_defenseItems, CalculateItemDefense(*item));
        AddBonuses(*item);
        manaShield += item->ManaShieldPercentIncrease;
    }
    // Bare hands count only while the weapon slot is empty: strength 10 then adds 20.
    if (!WornItem(EquipmentSlotDictionary::Weapon))
        Add(_damageItems, DamageUnarmed());

    Add(_damageItems, SetBonus().DamageIncrease);
    Add(_defenseItems, SetBonus().DefenseIncrease);
    AddBonuses(SetBonus());
    return manaShield + SetBonus().ManaShieldPercentIncrease;
}

void CurrentCharacterData::AddPassiveSkills() {
    float damagePerVitality = 0;
    float defensePerVitality = 0;
    for (const auto& passive : EquippedPassiveSkills) {
        // Slots without a skill hold null.
        if (!passive)
            continue;
        AddBonuses(*passive);
        _damageMultiplier += passive->DamagePercentIncrease;
        _defenseMultiplier += passive->DefensePercentIncrease;
        _manaShield += passive->ManaShiled;
        damagePerVitality += passive->DamageVitalityMultiplier;
        defensePerVitality += passive->DefenseVitalityMultiplier;
    }
    // The shares are summed before rounding, so small ones are not lost singly: two of 0.2 at
    // vitality 2 give 0.8, which rounds to 1, where each alone would round to 0.
    Add(_damageItems, RoundToInt(damagePerVitality * BaseData->Vitality));
    Add(_defenseItems, RoundToInt(defensePerVitality * BaseData->Vitality));
}

int CurrentCharacterData::SkillDamage(const CharacterSkillCompleteDTO& skill, bool isCritical) const {
    // A negative increase counts as 0, so a skill cannot weaken the base critical multiplier.
    const float critical = GameGlobals::CRITICAL_DAMAGE_MULTIPLIER + std::max(0.0f, skill.CriticalDamageIncrease);
    const float blow = skill.CalculateDamageMultiplier() * static_cast<float>(_damageItems);
    return RoundToInt((isCritical ? critical : 1) * blow * _damageMultiplier);
}

int CurrentCharacterData::Defense() const {
    return RoundToInt(_defenseMultiplier * static_cast<float>(_defenseItems));
}

int CurrentCharacterData::MaxHealth() const {
    return Increased(HEALTH_PER_VITALITY * BaseData->Vitality, _bonuses.HealthPercentIncrease);
}

int CurrentCharacterData::MaxMana() const {
    return Increased(MANA_PER_INTELLIGENCE * BaseData->Intelligence, _bonuses.ManaPercentIncrease);
}

int CurrentCharacterData::DamageUnarmed() const {
    return Saturate(UNARMED_DAMAGE_PER_STRENGTH * BaseData->Strength);
}

int CurrentCharacterData::NextLevelExp() const {
    // The power covers the product of base and level, not the level alone. The result is the cost
    // of the present level, not a running total.
    return RoundToInt(std::pow(static_cast<double>(EXP_BASE) * BaseData->Level, EXP_SCALE));
}

const ItemSetDTO& CurrentCharacterData::SetBonus() const {
    // Stands in when no set is complete, so callers need no null check. Being static, it outlives
    // the returned reference.
    static const ItemSetDTO NO_SET;
    return SetEquipped ? *SetEquipped : NO_SET;
}

// Stores the value as given; callers in this file pass it through Refilled or use the maximum. The
// event is raised even if the value is unchanged.
void CurrentCharacterData::SetCurrentHealth(int health) {
    _currentHealth = health;
    onCurrentHealthChange.Raise();
}

void CurrentCharacterData::SetCurrentMana(int mana) {
    _currentMana = mana;
    onCurrentManaChange.Raise();
}

void CurrentCharacterData::RegenerateHealth(int amount) {
    SetCurrentHealth(Refilled(_currentHealth, amount, MaxHealth()));
}

void CurrentCharacterData::RegenerateMana(int amount) {
    SetCurrentMana(Refilled(_currentMana, amount, MaxMana()));
}

float CurrentCharacterData::AttributeDamage(const ItemTraits& item) const {
    return item.DamageStrengthMultiplier * BaseData->Strength + item.DamageAgilityMultiplier * BaseData->Agility +
           item.DamageInteligenceMultiplier * BaseData->Intelligence +
           item.DamageVitalityMultiplier * BaseData->Vitality;
}

int CurrentCharacterData::CalculateItemDamage(const ItemDTO& item) const {
    // Rounded once, after the attribute part and the item's own damage are summed.
    return RoundToInt(AttributeDamage(item) + item.Damage);
}

int CurrentCharacterData::CalculateItemTemplateMinDamage(const ItemTemplateDTO& itemTemplate) const {
    const float base = itemTemplate.BaseDamage;
    // The variance touches only the base. With base 100, a minimum variance of 0.1 and 15 from
    // attributes, this gives 90 + 15 = 105; a maximum variance of 0.2 gives 135 in the method
    // below.
    return RoundToInt(base - itemTemplate.VariancePercentMin * base + AttributeDamage(itemTemplate));
}

int CurrentCharacterData::CalculateItemTemplateMaxDamage(const ItemTemplateDTO& itemTemplate) const {
    const float base = itemTemplate.BaseDamage;
    return RoundToInt(itemTemplate.VariancePercentMax * base + base + AttributeDamage(itemTemplate));
}

bool CurrentCharacterData::CanEquipItem(const ItemTraits& item) const {
    // Meeting a requirement exactly is enough.
    return BaseData->Level >= item.RequiredLevel && BaseData->Strength >= item.RequiredStrength &&
           BaseData->Agility >= item.RequiredAgility && BaseData->Intelligence >= item.RequiredIntelligence &&
           BaseData->Vitality >= item.RequiredVitality;
}

std::shared_ptr<ItemDTO> CurrentCharacterData::WornItem(EquipmentSlotDictionary slot) const {
    return FindRecord(ItemsEquipped, &ItemDTO::EquipmentSlotID, slot);
}

// Checks neither CanEquipItem nor whether the slot is taken; both are left to the caller. The
// totals follow at the next RefreshStats.
void CurrentCharacterData::EquipItem(EquipmentSlotDictionary equipmentSlotID, std::shared_ptr<ItemDTO> item) {
    Place(*item, ItemLocationDictionary::Equipment, equipmentSlotID);
    ItemsEquipped.push_back(item);
    std::erase(ItemsBag, item);
    UpdateSetEquipped();
}

// The pointer is taken by value, so the item stays alive and the argument valid even if the caller
// passed an element of the list being erased from.
void CurrentCharacterData::UnequipItem(std::shared_ptr<ItemDTO> item) {
    Place(*item, ItemLocationDictionary::Bag);
    std::erase(ItemsEquipped, item);
    ItemsBag.push_back(item);
    UpdateSetEquipped();
}

void CurrentCharacterData::GainItem(std::shared_ptr<ItemDTO> item) {
    SetOwner(*item, BaseData->ID);
    Place(*item, ItemLocationDictionary::Bag);
    // An item joins this list here and leaves it in DropItem; moves between bag, gear and stash do
    // not touch it.
    GameGlobalData::Items.push_back(item);
    ItemsBag.push_back(item);
}

void CurrentCharacterData::DropItem(std::shared_ptr<ItemDTO> item) {
    Place(*item, ItemLocationDictionary::None);
    // Erasing from a list that lacks the item does nothing, so the caller need not know where it
    // lies.
    for (RecordList<ItemDTO>* list : {&ItemsEquipped, &ItemsBag, &GameGlobalData::ItemsStash, &GameGlobalData::Items})
        std::erase(*list, item);
    UpdateSetEquipped();
}

void CurrentCharacterData::StoreItemInStash(std::shared_ptr<ItemDTO> item) {
    SetOwner(*item, "");
    Place(*item, ItemLocationDictionary::Stash);
    GameGlobalData::ItemsStash.push_back(item);
    std::erase(ItemsBag, item);
}

void CurrentCharacterData::TakeItemFromStash(std::shared_ptr<ItemDTO> item) {
    SetOwner(*item, BaseData->ID);
    Place(*item, ItemLocationDictionary::Bag);
    ItemsBag.push_back(item);
    std::erase(GameGlobalData::ItemsStash, item);
}

// Examines one set, that of the first worn item whose ItemSetID is above 0, and grants the bonus
// only when the number of its worn pieces equals PIECES_OF_A_SET.
void CurrentCharacterData::UpdateSetEquipped() {
    SetEquipped = nullptr;
    const auto piece = std::ranges::find_if(ItemsEquipped, [](const auto& item) { return item->ItemSetID > 0; });
    if (piece == ItemsEquipped.end())
        return;
    const int setID = (*piece)->ItemSetID;
    if (std::ssize(FilterRecords(ItemsEquipped, &ItemDTO::ItemSetID, setID)) == PIECES_OF_A_SET)
        SetEquipped = FindRecord(GameGlobalData::ItemSets, &ItemSetDTO::ID, setID);
}

void CurrentCharacterData::GainExp(int expAmount) {
    // A listener may save something that a new level brings, such as a skill in a free slot.
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    Add(BaseData->Experience, expAmount);
    // One gain can bring several levels. If the costs were 100 and then 150, 300 experience would
    // give two levels and leave 50.
    while (BaseData->Experience >= NextLevelExp()) {
        // Must come before the level rises, because NextLevelExp depends on the level.
        BaseData->Experience -= NextLevelExp();
        Add(BaseData->Level, 1);
        Add(BaseData->AvailablePoints, POINTS_PER_LEVEL);
        onLevelChange.Raise();
    }
    onExperienceChange.Raise();
    // Saves once, after the loop, so the record holds the final level, points and remaining
    // experience.
    GameDataManager::Instance->SaveCharacterData(*BaseData);
    transaction.Commit();
}

// Each of these changes the record in a transaction of its own, so that a failed write takes the change back.
void CurrentCharacterData::Die() {
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    BaseData->IsDead = true;
    BaseData->LastDeadTimeTicks = LocalClock::Ticks();
    GameDataManager::Instance->SaveCharacterData(*BaseData);
    transaction.Commit();
}

void CurrentCharacterData::Revive() {
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    BaseData->IsDead = false;
    // Clears the time that Die stored, along with the flag.
    BaseData->LastDeadTimeTicks = 0;
    GameDataManager::Instance->SaveCharacterData(*BaseData);
    transaction.Commit();
}

void CurrentCharacterData::QuestProgress(float progressAmount) {
    if (!CurrentQuestData)
        return;
    CharacterQuestDTO& quest = *CurrentQuestData;
    const bool isRun = quest.QuestID == QuestDictionary::Runner;
    // A runner's value replaces the old one, even on a completed quest, and 0 is ignored. Other
    // quests add up until completed: 3 and 1 make 4.
    if (isRun ? progressAmount != 0 : !quest.IsCompleted()) {
        quest.Progress = isRun ? progressAmount : quest.Progress + progressAmount;
        GameDataManager::Instance->UpdateCharacterQuest(quest);
    }
    // Raised whenever there is a quest, even if its progress did not change.
    onQuestProgressChange.Raise();
}

void CurrentCharacterData::QuestChange(std::shared_ptr<CharacterQuestDTO> characterQuest) {
    // Null is allowed and means no quest, which the methods around this one test for.
    CurrentQuestData = std::move(characterQuest);
    onQuestChange.Raise();
}

bool CurrentCharacterData::IsRunnerQuestActive() const {
    // In town the run state still reads area 1, level 1.
    return IsQuestActive(QuestDictionary::Runner) && !AdventureProgressManager::IsInTown &&
           CurrentQuestData->Area == AdventureProgressManager::CurrentArea &&
           CurrentQuestData->Level == AdventureProgressManager::CurrentLevel;
}

bool CurrentCharacterData::IsQuestActive(QuestDictionary kind) const {
    // No quest counts as active in the arena, whatever its own state.
    return !AdventureProgressManager::IsInArena && CurrentQuestData && CurrentQuestData->QuestID == kind &&
           CurrentQuestData->InProgress && !CurrentQuestData->IsCompleted();
}
