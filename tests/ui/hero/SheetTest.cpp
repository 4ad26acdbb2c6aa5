/*
 * Drives the hero window's sheet tab through taps and checks what it draws, what it saves and
 * which sounds it plays. The SheetTest constructor opens the window on that tab, so a test body
 * starts with a page that is already drawn. Tests then change the shared Hero directly and call
 * Refresh, because the labels keep their old text until the page is redrawn. Expected numbers come
 * from the Hero's own calculations where possible, and saved rows are read back with Sql.
 * RebirthTest builds on the same fixture and adds the way into the rebirth popup.
 */
#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "state/AdventureProgressManager.h"
#include "support/SoundLog.h"
#include "support/WriteCuts.h"
#include "ui/hero/HeroWindowFixture.h"
#include "ui/hero/UICharacterDetails.h"
#include "ui/hero/UILevelUpPopup.h"
#include "ui/hero/UIRebirthPopup.h"
#include "ui/hero/UIRenamePopup.h"
#include "ui/hero/UISkillImageText.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SheetTest : public HeroWindowTest {
protected:
    SheetTest() {
        OpenWindow();
        Tap("Frame/Tabs/Sheet");
    }

    UICharacterDetails& Sheet() { return Find<UICharacterDetails>(); }
    static std::string Value(const UISkillImageText& cell) { return cell.SkillText->PlainText(); }

    // Changes the hero in memory and in the save together, so that later Sql checks and Hero
    // checks start from the same values. The page itself is not redrawn; call Refresh afterwards.
    void SetAttributes(int strength, int agility, int intelligence, int vitality, int points) {
        CharacterDTO& hero = *Hero.BaseData;
        // The tie assigns by position, so the order of the members must match the order of the
        // parameters.
        std::tie(hero.Strength, hero.Agility, hero.Intelligence, hero.Vitality, hero.AvailablePoints) =
            std::tuple{strength, agility, intelligence, vitality, points};
        GameDataManager::Instance->SaveCharacterData(hero);
    }
};

TEST_F(SheetTest, ShowsTheNumbersThatCombatStrikesWith) {
    auto passive = GameGlobalData::CharacterPassiveSkillsComplete.front();
    passive->CharacterID = Hero.BaseData->ID;
    Hero.EquippedPassiveSkills[0] = passive;
    // The second slot is filled and the first is left empty on purpose. The first cell belongs to
    // the weapon, so slot index n is shown by cell n + 2: index 1 appears in ImageTextSkill3, and
    // the empty index 0 in ImageTextSkill2.
    Hero.EquippedSkills[1] = GameGlobalData::CharacterSkillsComplete.front();
    Sheet().Refresh();

    // The first cell shows the basic skill of the worn weapon, so the expected damage is worked
    // out from that skill, owned by this hero.
    const CharacterSkillCompleteDTO axe(
        *GameGlobalData::GetSkill(Hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon)->BasicSkillID),
        Hero.BaseData->ID);
    EXPECT_EQ(Value(*Sheet().ImageTextSkill1), std::to_string(Hero.SkillDamage(axe)));
    EXPECT_EQ(Value(*Sheet().ImageTextSkill3), std::to_string(Hero.SkillDamage(*Hero.EquippedSkills[1])));
    EXPECT_EQ(Value(*Sheet().ImageTextDefenseBase), std::to_string(Hero.Defense()));
    // Current and maximum health are expected to be equal here, hence one argument used twice. The
    // substring match leaves room for other text in the cell.
    EXPECT_THAT(Value(*Sheet().ImageTextHealth), HasSubstr(fmt::format("{0} / {0}", Hero.MaxHealth())));

    // Empty slots show their empty frame and no number.
    EXPECT_TRUE(Sheet().ImageTextSkill2->EmptyImage->IsEnabled());
    EXPECT_FALSE(Sheet().ImageTextSkill2->SkillImage->IsEnabled());
    EXPECT_THAT(Value(*Sheet().ImageTextSkill2), IsEmpty());
}

TEST_F(SheetTest, WithoutAWeaponTheFirstCellIsTheUnarmedBlow) {
    Hero.UnequipItem(Hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon));
    Sheet().Refresh();
    // With nothing in the weapon slot, the items' damage comes from strength alone: a strength of
    // 15 gives 30.
    EXPECT_EQ(Hero.DamageItems(), 2 * Hero.BaseData->Strength);
    const CharacterSkillCompleteDTO fists(*GameGlobalData::GetSkill(GameGlobals::UNARMED_ATTACK_SKILL_ID), "");
    EXPECT_EQ(Value(*Sheet().ImageTextSkill1), std::to_string(Hero.SkillDamage(fists)));
}

TEST_F(SheetTest, SharesShowAsWholePercentRoundedToEven) {
    // 0.125 and 0.375 are exact in binary, so they make true ties: 12.5 goes down to the even 12,
    // and 37.5 up to the even 38. Rounding halves up would show 13% for the first. The last pair
    // shows that shares above one are not capped at 100%.
    for (const auto& [share, shown] : std::vector<std::pair<float, std::string>>{
             {0.15f, "15%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0, "0%"}, {1.5f, "150%"}})
        EXPECT_EQ(UICharacterDetails::SharePercent(share), shown) << share;
}

TEST_F(SheetTest, TheManaShieldCellShowsOnlyWithAShield) {
    // The hidden state is checked first, so that the later check proves the passive made the cell
    // appear.
    EXPECT_FALSE(Sheet().ImageTextManaShield->GetNode().IsActive());
    auto passive = GameGlobalData::CharacterPassiveSkillsComplete.front();
    passive->ManaShiled = 0.35f;
    Hero.EquippedPassiveSkills[0] = passive;
    Sheet().Refresh();
    EXPECT_TRUE(Sheet().ImageTextManaShield->GetNode().IsActive());
    EXPECT_EQ(Value(*Sheet().ImageTextManaShield), "35%");
}

// Reading a player's own name as tags would let it take over the sheet.
TEST_F(SheetTest, TheNameIsDrawnAsTyped) {
    // The name holds a closed tag and an unclosed one. If either were parsed, it would vanish from
    // the plain text, and the open size tag could also reach the level line that follows.
    Hero.BaseExtraData->Name = "<color=#FF0000>Red</color> <size=200>";
    Sheet().Refresh();
    EXPECT_THAT(Sheet().BaseInfoText->PlainText(), HasSubstr("<color=#FF0000>Red</color> <size=200>\nLevel 1 Warrior"));
}

TEST_F(SheetTest, SpendsPointsOneOrFiveAtATimeAndGrowsHealthWithVitality) {
    AdventureProgressManager::IsInDungeon = true; // Out of play, health is filled anyway.
    // Three points are enough for two single taps and leave one for the key that gives five.
    SetAttributes(15, 8, 8, 10, 3);
    // Health starts below the maximum, so that the growth of current health can be told apart from
    // a full refill.
    Hero.SetCurrentHealth(150);
    Sheet().Refresh();
    EXPECT_TRUE(Sheet().LevelUpContainer->IsActive());
    EXPECT_FALSE(Sheet().RebirthContainer->IsActive());
    Tap("Frame/**/Spend");
    // Created after the tap on Spend, so that the list checked below holds just the sounds of
    // giving points.
    SoundLog sounds;
    Tap("Frame/Rows/Vitality/One");
    Tap("Frame/Rows/Vitality/One");
    // Five is an upper limit: with one point left the key gives that one, so strength reads "15
    // (+1)" and the available count falls to 0.
    Tap("Frame/Rows/Strength/Five");
    EXPECT_EQ(TextAt("Frame/Rows/Strength/Value"), "15 (+1)");
    EXPECT_EQ(TextAt("Frame/Available/Value"), "0");
    Tap("Frame/Rows/Strength/Five"); // Nothing left: no sound either.
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/StatIncrease", "ui/StatIncrease", "ui/StatIncrease"));

    Tap("Frame/Apply");
    // Nothing reaches the hero until Apply. Two points of vitality raise the maximum to 240 and
    // current health by the same 40, from 150 to 190, so the wound of 50 stays.
    EXPECT_EQ(Hero.BaseData->Vitality, 12);
    EXPECT_EQ(Hero.MaxHealth(), 240);
    EXPECT_EQ(Hero.CurrentHealth(), 190);
    EXPECT_EQ(Sql("Select Strength, Vitality, AvailablePoints From Character"), "16|12|0");
    // With no points left, the sheet swaps the level-up part for the rebirth part, and the
    // window's badge goes out as well.
    EXPECT_FALSE(Sheet().LevelUpContainer->IsActive());
    EXPECT_TRUE(Sheet().RebirthContainer->IsActive());
    EXPECT_FALSE(Find<UICharacterWindow>().LevelUpImage->IsActive());
}

TEST_F(SheetTest, CancellingDropsThePointsGiven) {
    SetAttributes(15, 8, 8, 14, 5);
    Sheet().Refresh();
    Tap("Frame/**/Spend");
    Tap("Frame/Rows/Agility/Five");
    Tap("Frame/Cancel");
    // All five points were placed on agility before the cancel, so an early write would show here
    // as "13|0".
    EXPECT_EQ(Sql("Select Agility, AvailablePoints From Character"), "8|5");
    EXPECT_EQ(Hero.BaseData->AvailablePoints, 5);
}

class RebirthTest : public SheetTest {
protected:
    // SetAttributes does not redraw the sheet, and the Reborn key belongs to a part that is shown
    // when no points are left. The refresh has to come before the tap.
    void OpenRebirth() {
        Sheet().Refresh();
        Tap("Frame/**/Reborn");
    }
};

// The first problem is named: no potion, then worn items.
TEST_F(RebirthTest, NamesWhatStandsInTheWayAndRefuses) {
    // Zero points to spend, so that the sheet offers rebirth instead of levelling.
    SetAttributes(25, 10, 18, 12, 0);
    for (const auto& [potions, problem] : std::vector<std::pair<int, std::string>>{
             {0, "You need a rebirth potion. Use alchemy to craft it."},
             {2, "Rebirth requires removing all the equipped items from the character."}}) {
        // The amounts add up over the rounds: 0 and then 2 gives exactly 2 held, which is why the
        // popup's count can be compared with the same number. In the second round the weapon is
        // still worn, so the next problem comes up.
        AccountResourceManager::ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary::RebirthPotion, potions);
        OpenRebirth();
        EXPECT_EQ(TextAt("Frame/Problem"), problem);
        EXPECT_EQ(TextAt("Frame/Potion/Amount"), std::to_string(potions));
        // The refused tap must leave the popup open, since Cancel is tapped in it next.
        Tap("Frame/Rebirth");
        EXPECT_EQ(Hero.BaseData->Strength, 25) << problem;
        Tap("Frame/Cancel");
    }
    EXPECT_EQ(GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::RebirthPotion), 2);
}

TEST_F(RebirthTest, GivesBackEveryPointSpentForOnePotion) {
    // A worn item would block the rebirth, so the weapon comes off first.
    Hero.UnequipItem(Hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon));
    AccountResourceManager::ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary::RebirthPotion, 2);
    SetAttributes(25, 10, 18, 16, 0);
    OpenRebirth();
    EXPECT_FALSE(TopWindow().Find("Frame/Problem")->IsActive());
    EXPECT_EQ(TextAt("Frame/Potion/Amount"), "2");
    SoundLog sounds;
    Tap("Frame/Rebirth");

    // The attributes return to the warrior's starting 15, 8, 8 and 14, and the differences come
    // back as points: 10 + 2 + 10 + 2 = 24.
    EXPECT_EQ(Sql("Select Strength, Agility, Intelligence, Vitality, AvailablePoints From Character"), "15|8|8|14|24");
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 103"), "1");
    EXPECT_EQ(GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::RebirthPotion), 1);
    // Vitality falls from 16 to 14 and lowers the maximum, so current health has to be set to
    // match it.
    EXPECT_EQ(Hero.CurrentHealth(), Hero.MaxHealth());
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/Potion"));
    // The window's badge waits for its next refresh; the sheet offers the points at once.
    EXPECT_FALSE(Find<UICharacterWindow>().LevelUpImage->IsActive());
    EXPECT_TRUE(Sheet().LevelUpContainer->IsActive());
}

// The hero's row and the potion's are written together, or neither is, in memory as in the files.
TEST_F(RebirthTest, AFailedWriteLeavesHeroAndPotionAsTheyWere) {
    Hero.UnequipItem(Hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon));
    AccountResourceManager::ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary::RebirthPotion, 1);
    SetAttributes(25, 10, 18, 16, 0);
    OpenRebirth();
    // Raise(Abort) undoes the failing statement but leaves an open transaction and its earlier
    // writes in place. The hero's row is therefore unchanged below only if the whole transaction
    // is rolled back.
    Sql("Create Trigger saves.Full Before Update On AccountResource Begin Select Raise(Abort, 'disk full'); End");

    // Called directly rather than by a tap, so that the exception itself reaches the test.
    EXPECT_ANY_THROW(Find<UIRebirthPopup>().OKClicked());
    EXPECT_EQ(Sql("Select Strength, AvailablePoints From Character"), "25|0");
    EXPECT_EQ(Hero.BaseData->Strength, 25);
    EXPECT_EQ(Hero.BaseData->AvailablePoints, 0);
    EXPECT_EQ(GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::RebirthPotion), 1);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 103"), "1");

    // The same popup is used again once writing works. This shows that the failure left it open
    // and able to finish, with the potion taken just once.
    Sql("Drop Trigger saves.Full");
    Tap("Frame/Rebirth");
    EXPECT_EQ(Sql("Select Strength, AvailablePoints From Character"), "15|24");
    EXPECT_EQ(GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::RebirthPotion), 0);
}

TEST_F(RebirthTest, CutOffAtAnyWriteTheSavesAreAsBefore) {
    Hero.UnequipItem(Hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon));
    AccountResourceManager::ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary::RebirthPotion, 1);
    SetAttributes(25, 10, 18, 16, 0);
    OpenRebirth();
    // A rebirth touches both the Character and the AccountResource table, so a count below two
    // would mean that the action did not do its full work.
    EXPECT_GE(CutAtEachWrite([&] { Find<UIRebirthPopup>().OKClicked(); }), 2);
}

TEST_F(SheetTest, RenamesToAnyNameButAnEmptyOne) {
    Tap("Frame/**/Rename");
    EXPECT_EQ(Find<UIRenamePopup>().NameInput->Text(), "Tester");
    // The empty name is refused and the popup stays open, which the next lines rely on when they
    // use its input again.
    Find<UIRenamePopup>().NameInput->SetText("");
    Tap("Frame/OK");
    EXPECT_EQ(Sql("Select Name From CharacterExtra"), "Tester");

    // Spaces are not trimmed: three of them count as a name and are saved and drawn unchanged.
    Find<UIRenamePopup>().NameInput->SetText("   ");
    Tap("Frame/OK");
    EXPECT_EQ(Sql("Select Name From CharacterExtra"), "   ");
    EXPECT_THAT(Sheet().BaseInfoText->PlainText(), testing::StartsWith("   \nLevel 1"));
}

TEST_F(SheetTest, ChoosingTheShownTabAgainDoesNothing) {
    // Changed in memory without a refresh, so the label tells whether the page was redrawn: 15
    // means it was not, 40 means it was.
    Hero.BaseData->Strength = 40;
    SoundLog sounds;
    Tap("Frame/Tabs/Sheet");
    EXPECT_THAT(sounds.Take(), IsEmpty());
    EXPECT_THAT(Sheet().BaseStatsText->PlainText(), testing::StartsWith("15\n"));
    // Leaving and coming back is a real change of tab each way, so there are two sounds, and the
    // return redraws the page with the new strength.
    Tap("Frame/Tabs/Skills");
    Tap("Frame/Tabs/Sheet");
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/OpenPopup", "ui/OpenPopup"));
    EXPECT_THAT(Sheet().BaseStatsText->PlainText(), testing::StartsWith("40\n"));
}

} // namespace
