/*
 * Adds the verbs that create heroes, hand out items and resources, and change or check the saves.
 * The steps share no state of their own: they work on the game's global data and on the save
 * database. A step that finds something wrong throws a Failure.
 */
#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "playtest/SaveSetup.h"
#include "playtest/monkey/SaveAudit.h"
#include "playtest/steps/Steps.h"
#include "state/AdventureProgressManager.h"

namespace playtest {

namespace {

using Location = GameGlobals::ItemLocationDictionary;

void CreateHero(Driver&, const Arguments& arguments) {
    SaveSetup::CreateHero(arguments.Text(0), RoundToInt(arguments.Number(1, 1)), arguments.Text(2, "Tester"));
}

// The location comes first so that AddSaveSteps can bind it, which leaves the signature of a step.
// The word "assorted" in place of an item's name hands the whole count over at once; a name is
// given one by one, and a count of zero or less then gives nothing.
void GiveItems(Location location, Driver&, const Arguments& arguments) {
    const int count = RoundToInt(arguments.Number(1, 1));
    if (arguments.Text(0) == "assorted")
        return SaveSetup::GiveAssortedItems(count, location);
    for (int i = 0; i < count; ++i)
        SaveSetup::GiveItem(arguments.Text(0), location);
}

void GiveResource(Driver&, const Arguments& arguments) {
    // The game data must be loaded before a resource can be looked up by its sprite.
    SaveSetup::LoadGameData();
    const auto resource = RequireRecord(GameGlobalData::Resource, &ResourceDTO::ResourceSprite, arguments.Text(0));
    AccountResourceManager::ModifyAccountResourceByAmount(resource->ID, RoundToInt(arguments.Number(1)));
}

/// What the last visit to the arena won, to be paid out on the start screen.
void GiveArenaReward(Driver&, const Arguments& arguments) {
    SaveSetup::LoadGameData();
    const auto resource = RequireRecord(GameGlobalData::Resource, &ResourceDTO::ResourceSprite, arguments.Text(0));
    AdventureProgressManager::ArenaReward.push_back(
        GameGlobalData::MakeResourceAmount(resource->ID, RoundToInt(arguments.Number(1))));
}

/// The hero is counted from 1, in the order of the start screen.
void SlayHero(Driver&, const Arguments& arguments) {
    // Hero 1 is element 0, hence the subtraction. The hero becomes the current character first,
    // since Die acts on that one.
    GameGlobalData::SetCurrentCharacter(GameGlobalData::Characters.at(RoundToInt(arguments.Number(0)) - 1)->ID);
    GameGlobalData::CurrentCharacter.Die();
}

void ChangeSaves(Driver&, const Arguments& arguments) {
    SaveSetup::LoadGameData();
    SaveSetup::Sql(arguments.Text(0));
    // The statement changes the database behind the game's back, so the data in memory is read
    // again. The current hero is then chosen anew by ID, if there is one, to pick up the reloaded
    // record.
    GameDataManager::Instance->ReloadData();
    if (const auto playing = GameGlobalData::CurrentCharacter.BaseData)
        GameGlobalData::SetCurrentCharacter(playing->ID);
}

// The result is compared as text, character for character.
void ExpectSql(Driver&, const Arguments& arguments) {
    if (const std::string result = SaveSetup::Sql(arguments.Text(0)); result != arguments.Text(1))
        throw Failure("the saves say \"" + result + "\"");
}

/// What the monkey checks as it plays: the files equal the memory, no amount is negative, no item or slot is taken
/// twice.
void ExpectSoundSaves(Driver&, const Arguments&) {
    // Both lists are joined before the check, so one failure names all the faults.
    std::vector<std::string> faults = SaveAudit::Differences();
    std::ranges::move(SaveAudit::BrokenRules(), std::back_inserter(faults));
    if (!faults.empty())
        throw Failure(fmt::format("the saves are not sound:\n{}", fmt::join(faults, "\n")));
}

} // namespace

void AddSaveSteps(Steps& steps) {
    steps["hero"] = CreateHero;
    steps["give bag"] = std::bind_front(GiveItems, Location::Bag);
    steps["give worn"] = std::bind_front(GiveItems, Location::Equipment);
    steps["give stash"] = std::bind_front(GiveItems, Location::Stash);
    steps["give resource"] = GiveResource;
    steps["give arena reward"] = GiveArenaReward;
    steps["slay"] = SlayHero;
    steps["sql"] = ChangeSaves;
    steps["expect sql"] = ExpectSql;
    steps["expect sound saves"] = ExpectSoundSaves;
}

} // namespace playtest
