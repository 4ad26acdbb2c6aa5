/*
 * Damages or ages the stored data, launches again and checks what the load makes of it. A typical
 * test edits rows through Sql, calls RelaunchAndLoad, then compares the records in memory with the
 * rows in the files, since the two may rightly differ. The save is spread over two databases,
 * main.db and extra.db, and the catalog comes from a third that the load renews. FirstLaunch
 * builds on EngineTest instead, as it needs to create the data manager itself.
 */
#include "data/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

using namespace GameGlobals;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Loading = GameTest;
using FirstLaunch = EngineTest;

// The enemies are cleared first because the list is global and may still be filled from earlier.
// The manager marked as a development screen must leave it empty until LoadInitialGameData is
// called outright.
TEST_F(FirstLaunch, OnlyTheFirstManagerLastsAndTheDeveloperScreensLoadsNothing) {
    GameGlobalData::Enemies.clear();
    const Ref<Node> first = Spawn("{extends: Services/GameDataManager, IsDevelopmentScreen: true}");
    const Ref<Node> second = Spawn("{extends: Services/GameDataManager}");
    // A Ref turns false once its node is destroyed, which is how the second manager shows that it
    // gave way to the first.
    EXPECT_TRUE(first && !second);
    EXPECT_TRUE(GameGlobalData::Enemies.empty());
    GameDataManager::Instance->LoadInitialGameData();
    EXPECT_FALSE(GameGlobalData::Enemies.empty());
}

// The fixture's Warrior comes first, so index 1 is the Monk. Dismissing it leaves Warrior, Mage,
// Ranger, and the new Monk must go to the end, not into the gap or to a place given by its class.
TEST_F(Loading, HeroesComeInTheOrderTheyWereMade) {
    for (const char* name : {"Monk", "Mage", "Ranger"})
        CreateHero(name);
    GameDataManager::Instance->DismissCharacter(GameGlobalData::Characters[1]->ID);
    CreateHero("Monk");
    std::string classes;
    for (const auto& hero : GameGlobalData::Characters)
        classes += hero->CharacterClassName + " ";
    EXPECT_EQ(classes, "Warrior Mage Ranger Monk ");
}

TEST_F(Loading, PotionsAreGrantedOnlyToAnAccountWithNeitherRow) {
    EXPECT_EQ(Sql("Select * From AccountResource"), "101|10;102|10");
    Sql("Delete From AccountResource Where ResourceID = 102");
    // The remaining row now holds 0 and the other is gone. A used-up potion still counts as a row,
    // so neither the 10 nor the missing 102 may come back.
    Sql("Update AccountResource Set Amount = 0");
    RelaunchAndLoad();
    EXPECT_EQ(Sql("Select * From AccountResource"), "101|0");
}

// Takes away what an older save would lack: whole tables, the rows of one table, and columns of
// Character. The load must rebuild the structure and fill in the values that a hero needs.
TEST_F(Loading, AnOlderExtraSaveIsUpgradedAndRepaired) {
    for (const std::string table : {"CharacterQuest", "ItemEnchantment", "SettingsExtra", "CharacterExtra"})
        Sql("Drop Table " + table);
    Sql("Delete From CharacterArena");
    Sql("Alter Table Character Drop Column UnlockedLevel");
    // The column returns without a type and with a default of 1, a different shape from the one
    // that was dropped, while Experience stays away altogether.
    Sql("Alter Table Character Add Column UnlockedLevel Default 1");
    Sql("Alter Table Character Drop Column Experience");

    RelaunchAndLoad();
    // Five are the four tables dropped above and CharacterArena, which lost just its rows.
    EXPECT_EQ(Sql("Select count(*) From main.sqlite_master"), "5");
    // SQLite keeps the text of the statement that made a table, so line breaks and spaces count in
    // this comparison.
    EXPECT_EQ(Sql("Select sql From sqlite_master Where name = 'ItemEnchantment'"),
              "CREATE TABLE ItemEnchantment (\r\n                ItemID           VARCHAR (255),\r\n                "
              "CharacterID      VARCHAR (255),\r\n                EnchantmentLevel INTEGER,\r\n                "
              "MainStatBase     INTEGER,\r\n                MainStatCurrent  INTEGER)");
    EXPECT_EQ(Sql("Select * From SettingsExtra"), "1|1|1|NULL|NULL|NULL|NULL|NULL");
    // Three tables are joined without a condition, so a single line comes back only if each of
    // them has exactly one row.
    EXPECT_EQ(Sql("Select e.Name, BestArenaTier, BestArenaRound, InProgress From CharacterExtra e, CharacterArena, "
                  "CharacterQuest"),
              "Unknown|1|1|1");
    EXPECT_EQ(Hero.BaseData->UnlockedLevel, 1);
    EXPECT_EQ(Hero.BaseData->Experience, 0);
}

// Six of these edits put in the ID 999, which the catalog lacks, and each costs one warning: item,
// skill, passive skill, quest enemy, resource and character class. The slot number 4 and the odd
// settings are corrected without one.
TEST_F(Loading, RowsThatTheCatalogDoesNotKnowAreSkippedAndKept) {
    Sql("Update Item Set ItemTemplateID = 999");
    Sql("Update CharacterSkill Set SkillID = 999 Where SkillID = 10");
    Sql("Update CharacterSkill Set SkillSlotNumber = 4 Where SkillID = 11");
    Sql("Update CharacterPassiveSkill Set PassiveSkillID = 999 Where PassiveSkillID = 1");
    Sql("Update CharacterQuest Set QuestID = 2, EnemyID = 999");
    Sql("Insert Into AccountResource Values (999, 5)");
    Sql("Insert Into Character (ID, CharacterClassID) Values ('stranger', 999)");
    Sql("Update SettingsExtra Set ExtraOption1 = 'high', ExtraOption3 = '1,5', ExtraOption4 = ''");

    const LogCapture log;
    RelaunchAndLoad();
    EXPECT_EQ(log.Warnings.size(), 6u);
    EXPECT_EQ(GameGlobalData::Characters.size(), 1u);
    EXPECT_TRUE(Hero.ItemsEquipped.empty());
    EXPECT_THAT(Hero.EquippedSkills, testing::Each(nullptr));
    // Skill 10 was skipped, so the first record is skill 11. Its slot 4 is one past the last and
    // is read as 0, not equipped.
    EXPECT_EQ(GameGlobalData::CharacterSkillsComplete.front()->SkillSlotNumber, 0);
    EXPECT_NE(Hero.CurrentQuestData->EnemyID, 999);
    EXPECT_EQ(GameGlobalData::SettingsExtra.ResolutionLevel(), 0);
    EXPECT_EQ(GameGlobalData::SettingsExtra.LookAroundSensitivity(), 1);
    EXPECT_EQ(GameGlobalData::SettingsExtra.LookAroundYInvert(), 1);
    // The files keep what the memory left out: the item and the quest enemy are still 999, and
    // there are two characters where one was loaded.
    EXPECT_EQ(
        Sql("Select Item.ItemTemplateID, (Select count(*) From Character), EnemyID From Item, CharacterQuest Limit 1"),
        "999|2|999");
}

// The class name is a catalog value, so an edit to it must be gone after the next launch, while
// the hero from the save is still there to show it.
TEST_F(Loading, TheCatalogIsRenewedAndTheSavesAreNot) {
    Sql("Update CharacterClass Set Name = 'Stale'");
    RelaunchAndLoad();
    EXPECT_EQ(Hero.BaseData->CharacterClassName, "Warrior");
}

TEST_F(Loading, AnUnreadableSaveIsNamedAndLeftAlone) {
    // Each save is damaged in turn while the other stays sound, and the error must name the right
    // one.
    for (const char* name : {"main.db", "extra.db"}) {
        const auto path = DataFolder() / name;
        const std::string sound = ReadFile(path);
        const std::string cut = sound.substr(0, sound.size() / 2);
        // Five kinds of damage: an empty file, one that is no database, one cut in half, one of
        // nearly full length whose second half is filler, and a sound database that is not a save.
        for (const std::string& damaged : {std::string(), std::string(4096, 'x'), cut,
                                           cut + std::string(cut.size(), 'x'), Assets::Read("databases/static.db")}) {
            Relaunch();
            WriteFile(path, damaged);
            EXPECT_THAT(LoadGameData, ThrowsMessage<FatalError>(HasSubstr(name))) << damaged.size();
            // A failed load must not have repaired, replaced or emptied the file, so its bytes are
            // compared with what was written.
            EXPECT_TRUE(ReadFile(path) == damaged) << name;
        }
        // Put back before the next name's turn, or the load could fail on this file again and name
        // the wrong one.
        WriteFile(path, sound);
    }
}
