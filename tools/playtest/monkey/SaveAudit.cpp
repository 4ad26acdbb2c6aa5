/*
 * Compares the game's records in memory with a fresh read of the save files, and checks rules that
 * the records and the windows must keep. A record from either side becomes one line of text
 * through the same ReadColumns that loads it, so comparing two tables comes down to comparing two
 * multisets of lines. Faults are gathered as text in a vector that is passed down by reference,
 * and an empty result means that none was found or that the moment did not allow a check. The code
 * reads the global store and changes nothing in it.
 */
#include "playtest/monkey/SaveAudit.h"

#include "data/Columns.h"
#include "data/GameDataManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UIWindow.h"
#include "ui/shell/hud/UIManager.h"

#include <fmt/format.h>

#include <set>

namespace playtest::SaveAudit {

namespace {

using Store = GameGlobalData;
using Location = GameGlobals::ItemLocationDictionary;
using Lines = std::multiset<std::string>;

/// Stands in for a row of the files: it writes out each column that a record would read, in the loader's order.
class ColumnWriter {
public:
    // ReadColumns calls this as it would call the same method on a row, but here the value is read
    // and left as it was. A column A of 3 and then a column B of 40 give "A=3 B=40".
    template <class Value>
    void Read(std::string_view column, Value& value) {
        if (!_line.empty())
            _line += ' ';
        // Enums go out as their numbers, as fmt does not print an enum without being told how. The
        // constexpr keeps the other branch from being compiled for them.
        if constexpr (std::is_enum_v<Value>)
            _line += fmt::format("{}={}", column, static_cast<int>(value));
        else
            _line += fmt::format("{}={}", column, value);
    }
    const std::string& Line() const { return _line; }

private:
    std::string _line;
};

// Takes the record by value because ReadColumns wants one that it may write to, and the store's
// own must stay untouched.
template <class Record>
std::string LineOf(Record record) {
    ColumnWriter writer;
    ReadColumns(writer, record);
    return writer.Line();
}

// Record is named by the caller and may be a base of what the list holds. Each element is then cut
// down to that base, so fields that are not saved never reach the line.
template <class Record, class List>
Lines MemoryLines(const List& list) {
    Lines lines;
    for (const auto& record : list)
        lines.insert(LineOf<Record>(*record));
    return lines;
}

// A row is read into a Record before it becomes text, so both sides are formatted from the same
// C++ types and differ only where the values do. The table's name is pasted into the query as it
// is, which lets CompareSingle add a condition to it.
template <class Record>
Lines FileLines(Database& files, const std::string& table) {
    Lines lines;
    files.Query("Select * From " + table, {}, [&](SqlRow& row) {
        Record record;
        ReadColumns(row, record);
        lines.insert(LineOf(record));
    });
    return lines;
}

// A record that has changed gives two faults, one with its line in memory and one with its line in
// the files. Equal lines are counted: a, a, b in memory against a, b, c in the files reports one a
// for the memory and c for the files.
void Compare(const std::string& table, const Lines& memory, const Lines& files, std::vector<std::string>& faults) {
    Lines onlyInMemory;
    Lines onlyInFiles;
    // set_difference needs both ranges sorted, which a multiset is by itself.
    std::ranges::set_difference(memory, files, std::inserter(onlyInMemory, onlyInMemory.end()));
    std::ranges::set_difference(files, memory, std::inserter(onlyInFiles, onlyInFiles.end()));
    for (const std::string& line : onlyInMemory)
        faults.push_back(fmt::format("{}: the memory holds {} but the files do not", table, line));
    for (const std::string& line : onlyInFiles)
        faults.push_back(fmt::format("{}: the files hold {} but the memory does not", table, line));
}

template <class Record, class List>
void CompareTable(Database& files, const std::string& table, const List& memory, std::vector<std::string>& faults) {
    Compare(table, MemoryLines<Record>(memory), FileLines<Record>(files, table), faults);
}

// For tables whose one row of interest has the ID 1, held in memory as a plain object and not in a
// list. When the files have no such row, the memory's line is reported as a difference; rows with
// other IDs are not looked at.
template <class Record>
void CompareSingle(Database& files, const std::string& table, const Record& memory, std::vector<std::string>& faults) {
    Compare(table, {LineOf(memory)}, FileLines<Record>(files, table + " Where ID = 1"), faults);
}

// Notes the fault and goes on, so that one pass can report several. The text is an argument and is
// built even when the check holds, so whatever it mentions must be there to be printed in either
// case.
void Expect(bool isTrue, std::vector<std::string>& faults, const std::string& otherwise) {
    if (!isTrue)
        faults.push_back(otherwise);
}

void CheckAmounts(std::vector<std::string>& faults) {
    for (const auto& held : Store::AccountResource)
        Expect(held->Amount >= 0, faults,
               fmt::format("the account holds {} of resource {}", held->Amount, static_cast<int>(held->ResourceID)));
    for (const auto& hero : Store::Characters) {
        // Zero is allowed everywhere but in the level, which starts at 1.
        const bool isSound = hero->Level >= 1 && hero->Experience >= 0 && hero->AvailablePoints >= 0 &&
                             hero->Strength >= 0 && hero->Agility >= 0 && hero->Intelligence >= 0 &&
                             hero->Vitality >= 0;
        Expect(isSound, faults, "a hero has a negative number: " + LineOf(*hero));
    }
    for (const auto& item : Store::Items)
        Expect(item->Damage >= 0 && item->Defense >= 0, faults, "an item has a negative number: " + LineOf(*item));
    for (const auto& quest : Store::CharacterQuests)
        Expect(quest->Progress >= 0, faults, "a quest has gone back: " + LineOf(*quest));
}

/// Every item is in the store once, and each list of a place holds exactly the store's items of that place.
void CheckPlaces(std::vector<std::string>& faults) {
    // Takes each ID the first time it comes; a second insert of the same one fails, and that is
    // the fault.
    std::set<std::string> ids;
    for (const auto& item : Store::Items)
        Expect(ids.insert(item->ID).second, faults, "two items share the ID " + item->ID);

    // Checks both ways: what is listed must belong there and be in the store, and what belongs
    // there must be listed. Items are told apart by pointer, not by ID, so a list that holds a
    // copy of a store's item fails even when all its fields are equal.
    const auto listsAgree = [&](const RecordList<ItemDTO>& list, const std::string& what, auto belongsThere) {
        std::set<const ItemDTO*> listed;
        for (const auto& item : list) {
            Expect(listed.insert(item.get()).second, faults, fmt::format("{} lists {} twice", what, item->ID));
            Expect(belongsThere(*item), faults, fmt::format("{} lists {} that is elsewhere", what, LineOf(*item)));
            // Counts shared pointers, so this looks for the very same object. It walks the whole
            // store for each listed item.
            Expect(std::ranges::count(Store::Items, item) == 1, faults,
                   fmt::format("{} lists {} that the store lacks", what, item->ID));
        }
        // The other direction: an item that does not belong there passes at once, and one that
        // does must have been seen in the loop above.
        for (const auto& item : Store::Items)
            Expect(!belongsThere(*item) || listed.contains(item.get()), faults,
                   fmt::format("{} lacks {}", what, LineOf(*item)));
    };
    listsAgree(Store::ItemsStash, "the stash",
               [](const ItemDTO& item) { return item.ItemLocationID == Location::Stash; });

    // With no hero chosen, the bag and the worn items have no owner to compare with, so the check
    // ends after the stash.
    const CurrentCharacterData& hero = Store::CurrentCharacter;
    if (!hero.BaseData)
        return;
    // Makes the test for one place of the current hero. The owner is compared too, because the
    // store may hold items that other heroes carry in the same kind of place. The ID is held by
    // reference, which is enough as the test is used up within this function.
    const auto carried = [&](Location location) {
        return [&hero = hero.BaseData->ID, location](const ItemDTO& item) {
            return item.ItemLocationID == location && item.CharacterID == hero;
        };
    };
    listsAgree(hero.ItemsBag, "the bag", carried(Location::Bag));
    listsAgree(hero.ItemsEquipped, "the worn items", carried(Location::Equipment));
    // The bag has no cap to check: every window stops filling it at 100 items, but crafting adds past that.
}

// Slot 0 means that the skill is in no slot, so any number of skills may have it. Slots are kept
// together with the hero's ID, so two heroes may both use slot 2. One hero with the slots 0, 0, 2,
// 2 gives one fault, for the second 2.
template <class Skill, class Saved>
void CheckSkillSlots(const RecordList<Skill>& skills, int Saved::*slot, std::vector<std::string>& faults) {
    std::set<std::pair<std::string, int>> taken;
    for (const auto& skill : skills) {
        const int number = (*skill).*slot;
        Expect(number == 0 || taken.emplace(skill->CharacterID, number).second, faults,
               fmt::format("two skills of hero {} share slot {}", skill->CharacterID, number));
    }
}

/// The hero's slots hold exactly the skills whose records name those slots.
template <class Slots, class Skill, class Saved>
void CheckHeroSlots(const Slots& slots, const RecordList<Skill>& skills, int Saved::*slot,
                    std::vector<std::string>& faults) {
    // The caller has to make sure that a hero is chosen, as BaseData is followed without a check.
    const std::string& hero = Store::CurrentCharacter.BaseData->ID;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Records count slots from 1 and the array from 0, so slots[0] is matched with the number
        // 1.
        const auto named = std::ranges::find_if(skills, [&](const auto& skill) {
            return skill->CharacterID == hero && (*skill).*slot == static_cast<int>(i) + 1;
        });
        // When no record names the slot, a null pointer is expected, so a slot that still holds a
        // skill is a fault as well.
        const auto* expected = named == skills.end() ? nullptr : named->get();
        Expect(slots[i].get() == expected, faults, fmt::format("the hero's skill slot {} holds another skill", i + 1));
    }
}

void CheckSlots(std::vector<std::string>& faults) {
    // The key is the hero and the slot together, since the loop goes through the items of the
    // whole store.
    std::set<std::pair<std::string, GameGlobals::EquipmentSlotDictionary>> worn;
    for (const auto& item : Store::Items) {
        if (item->ItemLocationID == Location::Equipment)
            Expect(worn.emplace(item->CharacterID, item->EquipmentSlotID).second, faults,
                   fmt::format("hero {} wears two items in slot {}", item->CharacterID,
                               static_cast<int>(item->EquipmentSlotID)));
    }
    // These two look at the skills of all heroes in the store, while the two calls further down
    // compare the current hero's own slots with them.
    CheckSkillSlots(Store::CharacterSkillsComplete, &CharacterSkillCompleteDTO::SkillSlotNumber, faults);
    CheckSkillSlots(Store::CharacterPassiveSkillsComplete, &CharacterPassiveSkillCompleteDTO::PassiveSkillSlotNumber,
                    faults);
    if (!Store::CurrentCharacter.BaseData)
        return;
    CheckHeroSlots(Store::CurrentCharacter.EquippedSkills, Store::CharacterSkillsComplete,
                   &CharacterSkillDTO::SkillSlotNumber, faults);
    CheckHeroSlots(Store::CurrentCharacter.EquippedPassiveSkills, Store::CharacterPassiveSkillsComplete,
                   &CharacterPassiveSkillDTO::PassiveSkillSlotNumber, faults);
}

} // namespace

// Opens the files anew on each call, so it sees what has been written to them by then. A change
// that is in memory but not yet saved comes out as a difference.
std::vector<std::string> Differences() {
    std::vector<std::string> faults;
    // Nothing is loaded yet, or the developer screen may start the saves afresh and load them only when it is left.
    if (!Store::Settings.ID || (GameDataManager::Instance && GameDataManager::Instance->IsDevelopmentScreen))
        return faults;
    // Read-only, so that the check cannot alter the saves it judges. The second file is attached
    // to the same connection, which lets the queries below name a table without saying which file
    // it is in.
    Database files(Application::DataFolder() / "main.db", Database::Access::ReadOnly);
    files.Attach(Application::DataFolder() / "extra.db", "extra");
    CompareTable<CharacterDTO>(files, "Character", Store::Characters, faults);
    CompareTable<CharacterExtraDTO>(files, "CharacterExtra", Store::CharactersExtra, faults);
    CompareTable<ItemDTO>(files, "Item", Store::Items, faults);
    // An item carries its enchantment; the store's list is only what the last load found.
    RecordList<ItemEnchantmentDTO> enchantments;
    // Items without an enchantment add nothing. A row left in the files after its item has gone
    // from the store therefore shows up as held by the files alone.
    for (const auto& item : Store::Items) {
        if (item->Enchantment)
            enchantments.push_back(item->Enchantment);
    }
    Compare("ItemEnchantment", MemoryLines<ItemEnchantmentDTO>(enchantments),
            FileLines<ItemEnchantmentDTO>(files, "ItemEnchantment"), faults);
    // The store's lists hold fuller records than the table does; naming the plain record here
    // limits the lines to its columns.
    CompareTable<CharacterSkillDTO>(files, "CharacterSkill", Store::CharacterSkillsComplete, faults);
    CompareTable<CharacterPassiveSkillDTO>(files, "CharacterPassiveSkill", Store::CharacterPassiveSkillsComplete,
                                           faults);
    CompareTable<AccountResourceDTO>(files, "AccountResource", Store::AccountResource, faults);
    CompareTable<CharacterArenaDTO>(files, "CharacterArena", Store::CharacterArenas, faults);
    CompareTable<CharacterQuestDTO>(files, "CharacterQuest", Store::CharacterQuests, faults);
    CompareSingle(files, "Settings", Store::Settings, faults);
    CompareSingle(files, "SettingsExtra", Store::SettingsExtra, faults);
    return faults;
}

// Needs no files and no chosen hero: with an empty store the loops have nothing to go through, and
// the checks on the current hero are skipped.
std::vector<std::string> BrokenRules() {
    std::vector<std::string> faults;
    CheckAmounts(faults);
    CheckPlaces(faults);
    CheckSlots(faults);
    return faults;
}

std::vector<std::string> PauseFaults() {
    std::vector<std::string> faults;
    if (Scene::IsLoading() || UIWindow::IsAnyInTransit())
        return faults;
    const int windows = UIGlobalContext::ActivePopups();
    // An advert holds the whole screen, and the game, until it ends.
    const bool isAdvertShowing = Interface::Modal != nullptr;
    // Open windows pause the game only where ShowPopupBackground is set, while an advert pauses it
    // anywhere. Two windows with that flag off and no advert must leave the time running.
    const bool shouldPause = (UIGlobalContext::ShowPopupBackground && windows > 0) || isAdvertShowing;
    // Compares two truths, so a game that stands still without reason and one that runs on behind
    // a window are both caught. Any scale other than zero counts as running.
    Expect((Time::Scale() == 0) == shouldPause, faults,
           fmt::format("the time scale is {} with {} windows open {}{}", Time::Scale(), windows,
                       UIGlobalContext::ShowPopupBackground ? "where windows pause" : "where windows do not pause",
                       isAdvertShowing ? " and an advert showing" : ""));
    // In a scene without a running HUD, or before there is a cursor, the controls have nothing to
    // agree with and are not checked.
    const auto* hud = Scene::FindWithTag<UIManager>("UIManager");
    const UIGamepadAssistant* cursor = UIGamepadAssistant::Instance;
    if (hud && hud->IsRunning() && cursor) {
        Expect(cursor->IsMainGameScreen == (windows == 0), faults,
               fmt::format("the HUD {} its controls with {} windows open",
                           cursor->IsMainGameScreen ? "offers" : "holds back", windows));
        if (hud->FightModeCanvas)
            Expect(hud->FightModeCanvas->GetNode().IsActive() == (windows == 0), faults,
                   fmt::format("the fight controls are {} with {} windows open",
                               hud->FightModeCanvas->GetNode().IsActive() ? "shown" : "hidden", windows));
    }
    return faults;
}

} // namespace playtest::SaveAudit
