/*
 * Checks that what the game changes in memory reaches the save files, wholly or not at all. The
 * first tests make a change through the game's own calls and read it back by Sql or after a new
 * launch. The later ones have a write refused by a trigger, cut off by CutAtEachWrite or ended by
 * killing the process, and then demand that files and memory are as before. One action may write
 * to both files, so many checks look at tables from each.
 */
#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "data/HeroCreation.h"
#include "engine/storage/SqlManager.h"
#include "support/GameTest.h"
#include "support/WriteCuts.h"

#include <csignal>

using namespace GameGlobals;

namespace {

class Saves : public GameTest {
protected:
    // Asks for the instance at each call and keeps no reference, so it still holds after a
    // relaunch has put another manager in place.
    static GameDataManager& Data() { return *GameDataManager::Instance; }

    // Gives the item a first enchantment: level 1, a main stat of 29 before it and 39 after it.
    // The item's own damage must be raised to the same 39, as both are stored. A later level goes
    // through EnchantItem with false instead of true.
    static void Enchant(ItemDTO& item) {
        item.Enchantment =
            std::make_shared<ItemEnchantmentDTO>(ItemEnchantmentDTO{item.ID, item.CharacterID, 1, 29, 39});
        item.Damage = 39;
        Data().EnchantItem(item, true);
    }
};

} // namespace

// The name holds both kinds of quotes, a semicolon and a comment sign, and would break any
// statement that it was pasted into. It has to come back unchanged.
TEST_F(Saves, ANewHeroGetsTheRowsOfItsClassAndLevel) {
    const std::string id = CreateHero("Mage", 10, "O'Neil\"; --").BaseData->ID;
    // The 45 points fit five for each of the nine levels above the first. A hero created at level
    // 10 still starts with no experience and with just the first area and level unlocked.
    EXPECT_EQ(Sql("Select CharacterClassID, Level, Experience, AvailablePoints, Intelligence, UnlockedArea, "
                  "UnlockedLevel, IsDead From Character Where ID = '" +
                  id + "'"),
              "3|10|0|45|18|1|1|0");
    // The sums check all rows at once: nine skills with levels adding up to nine and slots to zero
    // means that none is equipped.
    EXPECT_EQ(Sql("Select count(*), sum(SkillLevel), sum(SkillSlotNumber) From CharacterSkill Where CharacterID = '" +
                  id + "'"),
              "9|9|0");
    // This count is not limited to the new hero, so it takes in the rows of the one that was there
    // before.
    EXPECT_EQ(Sql("Select count(*) From CharacterPassiveSkill"), "10");
    EXPECT_EQ(Hero.BaseExtraData->Name, "O'Neil\"; --");
    EXPECT_EQ(Hero.ArenaData->BestArenaTier, 1);
}

// Makes one change through each kind of save call, launches again and looks for all of them, so a
// column left out of a statement shows as a lost value.
TEST_F(Saves, EveryWriteComesBackAtTheNextLaunch) {
    Hero.BaseData->Vitality = 77;
    Hero.BaseData->UnlockedArea = 11;
    Hero.Die();
    // Read after Die, which sets it, and compared exactly later on: the time must not lose
    // precision in the file.
    const std::int64_t timeOfDeath = Hero.BaseData->LastDeadTimeTicks;
    Data().RenameCharacter(Hero.BaseData->ID, "Åse");
    Data().UpdateCharacterArena({Hero.BaseData->ID, "", 3, 17});
    Data().SaveCharacterQuest(
        {.CharacterID = Hero.BaseData->ID, .QuestID = QuestDictionary::TheHunt, .Required = 8, .EnemyID = 1101});
    // Carries just the progress and the flag. The enemy set by the save before it must survive, as
    // its name is looked for after the launch.
    Data().UpdateCharacterQuest({.CharacterID = Hero.BaseData->ID, .Progress = 2.5f, .InProgress = true});
    // Slot 3 is index 2 of EquippedSkills. The passive skill below goes to slot 2 and is found at
    // index 1 in the same way.
    GameGlobalData::CharacterSkillsComplete[4]->SkillSlotNumber = 3;
    Data().UpdateCharacterSkill(*GameGlobalData::CharacterSkillsComplete[4]);
    GameGlobalData::CharacterPassiveSkillsComplete[1]->PassiveSkillSlotNumber = 2;
    Data().UpdateCharacterPassiveSkill(*GameGlobalData::CharacterPassiveSkillsComplete[1]);
    Enchant(*Hero.ItemsEquipped[0]);
    // Saved a second time, at level 4, so the row made by Enchant has to be updated.
    Hero.ItemsEquipped[0]->Enchantment->EnchantmentLevel = 4;
    Data().EnchantItem(*Hero.ItemsEquipped[0], false);
    Data().UpdateSettings({.ControlMode = ControlModes::Keys, .SoundsVolume = 0.3f, .MusicVolume = 0.7f},
                          {.ShowEnemySelection = true, .ExtraOption1 = "2", .ExtraOption3 = "1.5"});

    RelaunchAndLoad();
    EXPECT_EQ(Hero.BaseData->Vitality, 77);
    EXPECT_EQ(Hero.BaseData->UnlockedArea, 11);
    EXPECT_TRUE(Hero.BaseData->IsDead);
    EXPECT_EQ(Hero.BaseData->LastDeadTimeTicks, timeOfDeath);
    EXPECT_EQ(Hero.BaseExtraData->Name, "Åse");
    EXPECT_EQ(Hero.ArenaData->BestArenaRound, 17);
    EXPECT_EQ(GameGlobalData::CharacterQuests.size(), 1u);
    EXPECT_EQ(Hero.CurrentQuestData->EnemyName, "Gaol Rat");
    EXPECT_EQ(Hero.CurrentQuestData->Progress, 2.5f);
    // The pointers are compared, so the hero's slot and the list must share one record and not
    // hold equal copies.
    EXPECT_EQ(Hero.EquippedSkills[2], GameGlobalData::CharacterSkillsComplete[4]);
    EXPECT_EQ(Hero.EquippedPassiveSkills[1], GameGlobalData::CharacterPassiveSkillsComplete[1]);
    EXPECT_EQ(Hero.ItemsEquipped.at(0)->Damage, 39);
    EXPECT_EQ(Hero.ItemsEquipped.at(0)->EnchantmentLevel(), 4);
    EXPECT_EQ(GameGlobalData::Settings.ControlMode, ControlModes::Keys);
    EXPECT_EQ(GameGlobalData::Settings.SoundsVolume, 0.3f);
    EXPECT_FALSE(GameGlobalData::SettingsExtra.ShowDamage);
    EXPECT_EQ(GameGlobalData::SettingsExtra.ResolutionLevel(), 2);
    EXPECT_EQ(GameGlobalData::SettingsExtra.LookAroundSensitivity(), 1.5f);
}

// Outside the equipment, a new item's slot is stored as 0 and a moved one's as NULL, and code that
// reads the column has to take both.
TEST_F(Saves, ANewItemHasSlotZeroAndAMovedOneHasNull) {
    const auto item = GiveItem("Iron Knife");
    const std::string row =
        "Select CharacterID Is Null, ItemLocationID, EquipmentSlotID From Item Where ID = '" + item->ID + "'";
    EXPECT_EQ(Sql(row), "0|1|0");

    Enchant(*item);
    Hero.StoreItemInStash(item);
    Data().UpdateItem(*item);
    // The first value is now 1 because the stash belongs to no hero: the item's CharacterID is
    // NULL, and its enchantment must lose the owner along with it.
    EXPECT_EQ(Sql(row), "1|3|NULL");
    EXPECT_EQ(Sql("Select CharacterID From ItemEnchantment"), "NULL");
}

// One enchanted item is in the bag and one in the stash. The first must go with the hero,
// enchantment included, and the second must stay with its own.
TEST_F(Saves, DismissingLeavesOnlyTheStash) {
    Enchant(*GiveItem("Iron Knife"));
    Enchant(*GiveItem("Iron Spear", ItemLocationDictionary::Stash));
    Data().DismissCharacter(Hero.BaseData->ID);

    for (const std::string table :
         {"Character", "CharacterSkill", "CharacterPassiveSkill", "CharacterArena", "CharacterQuest", "CharacterExtra"})
        EXPECT_EQ(Sql("Select count(*) From " + table), "0") << table;
    // Read again from the files, so that the rest of the test speaks of what was saved. The item
    // left must be the one in the stash list.
    Data().ReloadData();
    ASSERT_EQ(GameGlobalData::Items.size(), 1u);
    EXPECT_EQ(GameGlobalData::ItemsStash, GameGlobalData::Items);
    EXPECT_EQ(GameGlobalData::ItemEnchantments.size(), 1u);
}

TEST_F(Saves, AmountsChangeInBothFormsAndSaturate) {
    // An amount lives in three places, the plain record, the complete record and the file, and
    // each check compares all of them. Wood was added last, so it is at the back of the complete
    // list.
    const auto expectWood = [](int amount) {
        EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Wood), amount);
        EXPECT_EQ(GameGlobalData::AccountResourceComplete.back()->Amount, amount);
        EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 3"), std::to_string(amount));
    };
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Wood, 5);
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Wood, -2);
    expectWood(3);
    // On top of 3 this would pass the largest int and wrap round to a negative amount; it has to
    // stop at INT_MAX. The unknown resource after it throws and must leave the wood alone.
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Wood, INT_MAX);
    EXPECT_ANY_THROW(AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary{55}, 1));
    expectWood(INT_MAX);
}

TEST_F(Saves, AFailedStatementRollsBackBothFilesAndLaterSavesCommit) {
    // In SQLite, Raise(Fail) stops the statement but neither undoes earlier changes nor ends the
    // transaction, so the rollback has to come from the game's code.
    Sql("Create Trigger Refuse Before Delete On CharacterExtra Begin Select Raise(Fail, 'no'); End");
    EXPECT_THROW(Data().DismissCharacter(Hero.BaseData->ID), SqlError);
    // This save reaches the file only if the failed dismissal left no transaction open. The arena
    // row shows at the same time that the other file was rolled back too.
    Hero.GainExp(7);
    EXPECT_EQ(Sql("Select Experience, BestArenaTier From Character, CharacterArena"), "7|1");
}

// CutAtEachWrite returns the number of writes it cut. At least three are expected, which guards
// against a test that passes because nothing was interrupted.
TEST_F(Saves, CreatingAHeroCutOffAtAnyWriteLeavesTheSavesAsBefore) {
    const auto mage = RequireRecord(GameGlobalData::CharacterClasses, &CharacterClassDTO::Name, std::string("Mage"));
    EXPECT_GE(CutAtEachWrite([&] { RecruitHero("Portrait2", *mage, "Cut"); }), 3);
}

// Single writes too: the memory must not keep what the files refused.
TEST_F(Saves, AResourceOrADeathCutOffLeavesMemoryAndFilesAsBefore) {
    EXPECT_EQ(
        CutAtEachWrite([] { AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, 5); }), 1);
    // The count of 1 shows that death is saved by a single write. The action is carried out in the
    // end, so the hero is dead afterwards, as the revival needs him to be.
    EXPECT_EQ(CutAtEachWrite([&] { Hero.Die(); }), 1);
    EXPECT_TRUE(Hero.BaseData->IsDead);
    EXPECT_EQ(CutAtEachWrite([&] { Hero.Revive(); }), 1);
}

// EXPECT_EXIT runs the lambda in a child process, so the files are changed there while the memory
// of this one is not. SIGKILL cannot be caught and no destructor runs, so the half-done work has
// to be discarded when the files are next opened.
TEST_F(Saves, AProcessKilledInsideATransactionLeavesNoneOfIt) {
    const auto dieHalfWay = [&] {
        Transaction transaction = Data().BeginTransaction();
        Data().DismissCharacter(Hero.BaseData->ID);
        AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, 100);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieHalfWay(), testing::KilledBySignal(SIGKILL), "");
    RelaunchAndLoad();
    EXPECT_EQ(Hero.BaseExtraData->Name, "Tester");
    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Gold), 0);
}

// A refusal at the last write of each action, so that everything before it has to be taken back.
TEST_F(Saves, ActionsOfSeveralWritesKeepNoneOfThemWhenOneFails) {
    // Four counts over both files are taken as one line, to be compared with the same query after
    // the failure.
    const std::string before = Sql("Select (Select count(*) From Character), (Select count(*) From Item), "
                                   "(Select count(*) From CharacterExtra), (Select count(*) From CharacterQuest)");
    // A new hero's quest is written after the other rows, so refusing it leaves the most to take
    // back.
    Sql("Create Trigger RefuseQuest Before Insert On CharacterQuest Begin Select Raise(Fail, 'no'); End");
    const auto mage = *RequireRecord(GameGlobalData::CharacterClasses, &CharacterClassDTO::ID, 3);
    EXPECT_THROW(RecruitHero("Portrait3", mage, "Half Made"), SqlError);
    EXPECT_EQ(Sql("Select (Select count(*) From Character), (Select count(*) From Item), "
                  "(Select count(*) From CharacterExtra), (Select count(*) From CharacterQuest)"),
              before);
    EXPECT_EQ(GameGlobalData::Characters.size(), 1u);

    // An arena reward of gold and gems, where the account has gold but no gem row yet.
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, 10);
    // A trigger belongs to the same database as its table, so the schema must be named for the
    // main save; the extra save's tables need no prefix. Gold has a row and is updated, but gems
    // need an insert, which is refused after the gold has been raised.
    Sql("Create Trigger saves.RefuseNewRows Before Insert On AccountResource Begin Select Raise(Fail, 'no'); End");
    const ResourceAmounts reward{GameGlobalData::MakeResourceAmount(ResourceDictionary::Gold, 500),
                                 GameGlobalData::MakeResourceAmount(ResourceDictionary::Gem, 3)};
    EXPECT_THROW(AccountResourceManager::Credit(reward), SqlError);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), "10");
    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Gold), 10);
    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Gem), 0);
    // With the trigger gone the same reward goes through in full: 10 + 500 = 510 gold and 3 gems.
    // The failed attempt added nothing to it.
    Sql("Drop Trigger saves.RefuseNewRows");
    AccountResourceManager::Credit(reward);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID In (1, 2) Order By ResourceID"), "510;3");
}

// The extra save's rows of heroes and items that are gone would stay in it for good.
TEST_F(Saves, OverwritingTheMainSaveStartsItAfreshAndTakesTheExtraRowsOfWhatWentWithIt) {
    // One enchanted item is worn and one is in the stash, so that rows both with and without an
    // owner are there to be cleared.
    Enchant(*Hero.ItemsEquipped[0]);
    Enchant(*GiveItem("Iron Spear", ItemLocationDictionary::Stash));
    // Values that a fresh row would hardly have, so that settings kept can be told from settings
    // made anew. They belong to no hero and must outlive the overwrite.
    Data().UpdateSettings(GameGlobalData::Settings, {.ID = 1, .ShowDamage = false, .ExtraOption1 = "2"});
    Data().OverwriteMainSave();
    const std::string extraRows =
        "Select (Select count(*) From CharacterArena), (Select count(*) From CharacterQuest), "
        "(Select count(*) From CharacterExtra), (Select count(*) From ItemEnchantment)";
    EXPECT_EQ(Sql(extraRows), "0|0|0|0");
    EXPECT_EQ(Sql("Select ShowDamage, ExtraOption1 From SettingsExtra"), "0|2");

    Data().LoadInitialGameData();
    EXPECT_THAT(GameGlobalData::Characters, testing::IsEmpty());
    EXPECT_THAT(GameGlobalData::CharactersExtra, testing::IsEmpty());
    // A new hero must get one arena, quest and name row each, with none of the old ones turning up
    // beside them.
    CreateHero();
    EXPECT_EQ(Sql(extraRows), "1|1|1|0");
}
