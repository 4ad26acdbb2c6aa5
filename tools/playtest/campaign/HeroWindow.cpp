#include "playtest/campaign/HeroWindow.h"

#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/campaign/Fingers.h"
#include "state/GameGlobalData.h"
#include "ui/hero/UICharacterSkill.h"
#include "ui/hero/UICharacterWindow.h"
#include "ui/items/details/UIItemDetailsPopup.h"

#include <fmt/format.h>

namespace playtest {

namespace {

using Fingers::Tap;

/// The attribute that drives the class's blows: a warrior's strength, a mage's intelligence, the others' agility.
std::string MainAttribute() {
    switch (GameGlobalData::CurrentCharacter.BaseData->CharacterClassID) {
    case 1: return "Strength";
    case 3: return "Intelligence";
    default: return "Agility";
    }
}

/// The key may go unheard, as while the screen fades between rooms: the player presses it again until the window shows.
void OpenHeroWindow(Driver& driver) {
    constexpr int FRAMES_BETWEEN_PRESSES = 30;
    const auto isOpen = [] { return !Scene::FindAll<UICharacterWindow>().empty(); };
    driver.Until("the hero window", [&] {
        if (!isOpen()) {
            driver.Press("I");
            driver.Step(FRAMES_BETWEEN_PRESSES);
        }
        return isOpen();
    });
    Fingers::Settle(driver);
}

/// Axes, maces and swords are all swung in one hand and ask for strength, so that one fights with each alike.
GameGlobals::ItemTypesDictionary WeaponKind(GameGlobals::ItemTypesDictionary type) {
    using enum GameGlobals::ItemTypesDictionary;
    return type == Mace || type == Sword ? Axe : type;
}

bool IsOwnAndReached(const auto& skill) {
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    return skill->CharacterID == hero.ID && skill->RequiredLevel <= hero.Level;
}

/// The hero's skills that the bar should hold, strongest first.
std::vector<std::shared_ptr<CharacterSkillCompleteDTO>> WantedSkills() {
    std::vector<std::shared_ptr<CharacterSkillCompleteDTO>> skills;
    for (const auto& skill : GameGlobalData::CharacterSkillsComplete) {
        if (IsOwnAndReached(skill))
            skills.push_back(skill);
    }
    std::ranges::stable_sort(skills, [](const auto& a, const auto& b) {
        return std::tuple(a->CalculateDamageMultiplier(), a->TierNumber) >
               std::tuple(b->CalculateDamageMultiplier(), b->TierNumber);
    });
    skills.resize(std::min(skills.size(), GameGlobalData::CurrentCharacter.EquippedSkills.size()));
    return skills;
}

/// The passives that the level allows: the one that raises health most, which the hero never gives up, and the latest
/// of the others.
std::vector<std::shared_ptr<CharacterPassiveSkillCompleteDTO>> WantedPassives() {
    std::vector<std::shared_ptr<CharacterPassiveSkillCompleteDTO>> passives;
    for (const auto& passive : GameGlobalData::CharacterPassiveSkillsComplete) {
        if (IsOwnAndReached(passive))
            passives.push_back(passive);
    }
    std::ranges::stable_sort(passives,
                             [](const auto& a, const auto& b) { return a->RequiredLevel > b->RequiredLevel; });
    const auto sturdiest =
        std::ranges::max_element(passives, {}, [](const auto& passive) { return passive->HealthPercentIncrease; });
    if (sturdiest != passives.end() && (*sturdiest)->HealthPercentIncrease > 0)
        std::rotate(passives.begin(), sturdiest, sturdiest + 1);
    passives.resize(std::min(passives.size(), GameGlobalData::CurrentCharacter.EquippedPassiveSkills.size()));
    return passives;
}

/// Touches the skill's cell on the skills page, then the key under its details until the slot chooser opens, and
/// there the slot. A skill already in another slot first comes out of it, as the key then reads "Remove".
template <class Record>
void PutInSlot(Driver& driver, const std::shared_ptr<Record>& skill, const std::string& slot) {
    constexpr int MOST_PRESSES = 2;
    const auto shows = [&](const UICharacterSkill& cell) {
        if constexpr (std::is_same_v<Record, CharacterSkillCompleteDTO>)
            return cell.Skill == skill;
        else
            return cell.PassiveSkill == skill;
    };
    const std::vector<UICharacterSkill*> cells = Scene::FindAll<UICharacterSkill>();
    const auto cell = std::ranges::find_if(cells, [&](const UICharacterSkill* each) { return shows(*each); });
    if (cell == cells.end())
        throw Failure(fmt::format("the skills page does not show {}", skill->Name));
    Fingers::Touch(driver, (*cell)->GetNode());
    for (int press = 0; press < MOST_PRESSES && !Onlooker::FindKey(slot); ++press)
        Tap(driver, "Details/Chosen/Equip");
    Tap(driver, slot);
}

} // namespace

bool IsBetter(const ItemDTO& item, bool isNowOnly) {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    if (isNowOnly && item.RequiredLevel > hero.BaseData->Level)
        return false;
    // Gear that asks for more of an attribute than he has will not go on, and never will if it is one that he does
    // not raise: kept in the bag, it would only stand in the way of what the smith could make for that slot. Points
    // not yet spent go to those that he raises.
    const CharacterDTO& base = *hero.BaseData;
    const std::string main = MainAttribute();
    const auto isShort = [&](int required, int held, bool isRaised) {
        return isRaised ? isNowOnly && required > held + base.AvailablePoints : required > held;
    };
    if (isShort(item.RequiredStrength, base.Strength, main == "Strength") ||
        isShort(item.RequiredAgility, base.Agility, main == "Agility") ||
        isShort(item.RequiredIntelligence, base.Intelligence, main == "Intelligence") ||
        isShort(item.RequiredVitality, base.Vitality, true))
        return false;
    using enum GameGlobals::EquipmentSlotDictionary;
    const auto slot = GameGlobals::GetItemSlot(item.ItemTypeID);
    auto worn = hero.WornItem(slot);
    // A ring goes on in place of the weaker of the two, or on a bare finger.
    if (slot == Ring1 || slot == Ring2) {
        const auto left = hero.WornItem(Ring1);
        const auto right = hero.WornItem(Ring2);
        worn = !left || !right ? nullptr : left->ItemLevel < right->ItemLevel ? left : right;
    }
    // An off-hand item would take a two-handed weapon out of his hands.
    const auto weapon = hero.WornItem(Weapon);
    if (slot == Offhand && weapon && GameGlobals::IsTwoHandWeapon(weapon->ItemTypeID))
        return false;
    if (slot == Weapon)
        return worn && WeaponKind(item.ItemTypeID) == WeaponKind(worn->ItemTypeID) &&
               hero.CalculateItemDamage(item) > hero.CalculateItemDamage(*worn);
    return !worn || item.Defense > worn->Defense || (item.Defense == worn->Defense && item.ItemLevel > worn->ItemLevel);
}

void SpendPoints(Driver& driver) {
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    if (hero.AvailablePoints <= 0)
        return;
    OpenHeroWindow(driver);
    Tap(driver, "Character");
    Tap(driver, "Spend Points");
    const std::string main = MainAttribute();
    for (int point = hero.AvailablePoints; point > 0; --point)
        Tap(driver, (point % 2 == 0 ? main : std::string("Vitality")) + "/One");
    Tap(driver, "Apply");
    Tap(driver, "Close");
}

/// On the items page: the game puts a ring on the second finger while the first is taken, so a ring that is to take
/// the place of a weaker first one waits for that one to come off.
void TakeOffWeakerFirstRing(Driver& driver) {
    using enum GameGlobals::EquipmentSlotDictionary;
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const auto first = hero.WornItem(Ring1);
    const auto second = hero.WornItem(Ring2);
    if (!first || !second || first->ItemLevel >= second->ItemLevel)
        return;
    Tap(driver, "Worn/Ring1");
    Fingers::TapIfShown(driver, "Remove");
    if (!Scene::FindAll<UIItemDetailsPopup>().empty())
        Tap(driver, "ItemDetailsPopup/Frame/Close");
}

void EquipBetterItems(Driver& driver, std::set<std::string>& refused) {
    const auto isWorthALook = [&](const std::shared_ptr<ItemDTO>& item) {
        return !refused.contains(item->ID) && IsBetter(*item);
    };
    if (std::ranges::none_of(GameGlobalData::CurrentCharacter.ItemsBag, isWorthALook))
        return;
    OpenHeroWindow(driver);
    Tap(driver, "Tabs/Items");
    // Each item that goes on changes the bag, so the bag is looked through again from its start; but each item is
    // tried once, since what it pushes out may in turn beat what is left.
    std::set<std::string> tried;
    while (true) {
        const auto& bag = GameGlobalData::CurrentCharacter.ItemsBag;
        const auto next = std::ranges::find_if(
            bag, [&](const auto& item) { return !tried.contains(item->ID) && isWorthALook(item); });
        if (next == bag.end())
            break;
        const std::shared_ptr<ItemDTO> item = *next;
        tried.insert(item->ID);
        if (GameGlobals::GetItemSlot(item->ItemTypeID) == GameGlobals::EquipmentSlotDictionary::Ring1)
            TakeOffWeakerFirstRing(driver);
        if (!Fingers::TapItem(driver, "Bag", item))
            continue;
        Fingers::TapIfShown(driver, "Equip");
        if (item->ItemLocationID != GameGlobals::ItemLocationDictionary::Equipment)
            refused.insert(item->ID);
        if (!Scene::FindAll<UIItemDetailsPopup>().empty())
            Tap(driver, "ItemDetailsPopup/Frame/Close");
    }
    Tap(driver, "Close");
}

int SetSkills(Driver& driver) {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const auto skills = WantedSkills();
    const auto passives = WantedPassives();
    const auto isInPlace = [](const auto& wanted, const auto& slots) {
        return std::ranges::all_of(wanted,
                                   [&](const auto& each) { return std::ranges::find(slots, each) != slots.end(); });
    };
    if (isInPlace(skills, hero.EquippedSkills) && isInPlace(passives, hero.EquippedPassiveSkills))
        return 0;
    OpenHeroWindow(driver);
    Tap(driver, "Skills");
    int moved = 0;
    // Into the first slot that holds none of the wanted, so that a wanted skill never pushes out another.
    const auto freeSlot = [](const auto& wanted, const auto& slots) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (std::ranges::find(wanted, slots[i]) == wanted.end())
                return static_cast<int>(i) + 1;
        }
        return 0;
    };
    for (const auto& skill : skills) {
        if (std::ranges::find(hero.EquippedSkills, skill) != hero.EquippedSkills.end())
            continue;
        PutInSlot(driver, skill, fmt::format("Active{}", freeSlot(skills, hero.EquippedSkills)));
        ++moved;
    }
    for (const auto& passive : passives) {
        if (std::ranges::find(hero.EquippedPassiveSkills, passive) != hero.EquippedPassiveSkills.end())
            continue;
        PutInSlot(driver, passive, fmt::format("Passive{}", freeSlot(passives, hero.EquippedPassiveSkills)));
        ++moved;
    }
    Tap(driver, "Close");
    return moved;
}

std::string SkillBar() {
    std::vector<std::string> names;
    for (const auto& skill : GameGlobalData::CurrentCharacter.EquippedSkills)
        names.push_back(skill ? skill->Name : "-");
    for (const auto& passive : GameGlobalData::CurrentCharacter.EquippedPassiveSkills)
        names.push_back(passive ? passive->Name : "-");
    return fmt::format("{}", fmt::join(names, ", "));
}

void TendQuest(Driver& driver, QuestTally& tally) {
    constexpr int LEVELS_BEFORE_TRADING = 5;
    constexpr double ADVERT_PATIENCE_SECONDS = 40;
    const auto& quest = GameGlobalData::CurrentCharacter.CurrentQuestData;
    if (!quest)
        return;
    const bool isStill = quest->InProgress && !quest->IsCompleted();
    if (isStill && quest->Progress != tally.LastProgress) {
        tally.LastProgress = quest->Progress;
        tally.LevelsStill = 0;
    }
    if (isStill && ++tally.LevelsStill < LEVELS_BEFORE_TRADING)
        return;
    OpenHeroWindow(driver);
    Tap(driver, "Tabs/Quest");
    if (isStill) {
        // The advert must run to its end for the new quest, so it is not skipped.
        const auto before =
            std::tuple(quest->QuestID, quest->EnemyID, quest->ItemTemplateID, quest->Area, quest->Level);
        Tap(driver, "New Quest");
        Tap(driver, "Yes");
        try {
            driver.Until(
                "a new quest",
                [&] {
                    return std::tuple(quest->QuestID, quest->EnemyID, quest->ItemTemplateID, quest->Area,
                                      quest->Level) != before;
                },
                ADVERT_PATIENCE_SECONDS);
            ++tally.Traded;
        } catch (const Failure&) {
            Fingers::TapIfShown(driver, "OK"); // No advert was to be had.
        }
        tally.LevelsStill = 0;
        tally.LastProgress = quest->Progress;
    } else if (quest->InProgress) {
        Tap(driver, "StartClaim");
        ++tally.Claimed;
    }
    // A new quest may come waiting to be started; it is taken at once.
    if (!quest->InProgress) {
        Tap(driver, "StartClaim");
        ++tally.Started;
    }
    Fingers::Settle(driver);
    Tap(driver, "Close");
}

} // namespace playtest
