/*
 * Tests the audit itself, by giving it sound data and then data with a known fault. Differences
 * compares the records in memory with the rows in the files, BrokenRules looks at the records in
 * memory, and PauseFaults compares the time scale with the open windows. Each returns a list of
 * texts that is empty when nothing is wrong. The faults are put in behind the game's back, by Sql
 * or by direct changes to records, because the usual calls would keep both sides in step.
 */
#include "playtest/monkey/SaveAudit.h"
#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/core/Time.h"
#include "support/GameTest.h"
#include "ui/kit/UIGlobalContext.h"

using namespace GameGlobals;
using namespace playtest;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Each case breaks one thing that the monkey watches for; the audit must name it, and only it.
class SaveAuditTest : public GameTest {
protected:
    // Given while the fixture is built, after the base class has set up the game, so memory and
    // files both know the item when a test begins.
    std::shared_ptr<ItemDTO> _ring = GiveItem("Amber Band");
};

} // namespace

// Covers states that look odd but are allowed, so that the audit raises no false alarm. The bag is
// filled to one item more than MAX_BAG_ITEMS, counting what it already holds.
TEST_F(SaveAuditTest, SoundSavesShowNothing) {
    AccountResourceManager::ModifyAccountResourceByAmount(ResourceDictionary::Gold, 50);
    // Crafting fills a bag past a hundred items, as no other window does.
    GiveAssortedItems(static_cast<int>(MAX_BAG_ITEMS + 1 - Hero.ItemsBag.size()));
    EXPECT_THAT(SaveAudit::Differences(), IsEmpty());
    EXPECT_THAT(SaveAudit::BrokenRules(), IsEmpty());
    EXPECT_THAT(SaveAudit::PauseFaults(), IsEmpty());
}

// The two sides are parted in both directions: the item changes in the file alone, the strength in
// memory alone. Each difference is told as a pair, first what the memory holds and then what the
// files hold.
TEST_F(SaveAuditTest, NamesWhereMemoryAndFilesPart) {
    Sql("Update Item Set Damage = 7 Where ID = '" + _ring->ID + "'");
    Hero.BaseData->Strength = 77;
    EXPECT_THAT(SaveAudit::Differences(),
                ElementsAre(AllOf(HasSubstr("Character: the memory holds"), HasSubstr("Strength=77")),
                            AllOf(HasSubstr("Character: the files hold"), HasSubstr("Strength=15")),
                            HasSubstr("Item: the memory holds ID=" + _ring->ID),
                            AllOf(HasSubstr("Item: the files hold ID=" + _ring->ID), HasSubstr("Damage=7"))));
}

TEST_F(SaveAuditTest, NamesEachBrokenRule) {
    // Each entry pairs a way to do harm with a part of the text that must name it. The lambdas
    // reach the ring through the fixture, so they act on the object that is current when they run,
    // while its ID in the texts stays the same across launches.
    const auto breakRule = std::vector<std::pair<std::function<void()>, std::string>>{
        {[] {
             GameGlobalData::AccountResource.push_back(
                 std::make_shared<AccountResourceDTO>(AccountResourceDTO{ResourceDictionary::Wood, -3}));
         },
         "the account holds -3 of resource 3"},
        {[&] { GameGlobalData::ItemsStash.push_back(_ring); }, "the stash lists ID=" + _ring->ID},
        {[&] { Hero.ItemsBag.push_back(_ring); }, "the bag lists " + _ring->ID + " twice"},
        {[&] {
             // The hero already wears a weapon in slot 9, so the ring becomes a second item there.
             _ring->ItemLocationID = ItemLocationDictionary::Equipment;
             _ring->EquipmentSlotID = EquipmentSlotDictionary::Weapon;
         },
         "wears two items in slot 9"},
        {[] {
             // Slots are numbered from 1 and the array from 0, so in the entry after this one
             // EquippedSkills[2] is reported as slot 3.
             for (const auto& skill : GameGlobalData::CharacterSkillsComplete)
                 skill->SkillSlotNumber = 1;
         },
         "share slot 1"},
        {[&] { Hero.EquippedSkills[2] = GameGlobalData::CharacterSkillsComplete.front(); },
         "the hero's skill slot 3 holds another skill"},
    };
    for (const auto& [doHarm, fault] : breakRule) {
        // The harm was done in memory alone, so loading again from the files clears it before the
        // next case.
        RelaunchAndLoad();
        // The load makes new records, and the old pointer would no longer be the item that the
        // hero's lists hold. The ring is found again by its template.
        _ring = FindRecord(GameGlobalData::Items, &ItemDTO::ItemTemplateID, _ring->ItemTemplateID);
        ASSERT_THAT(SaveAudit::BrokenRules(), IsEmpty());
        doHarm();
        EXPECT_THAT(SaveAudit::BrokenRules(), testing::Contains(HasSubstr(fault)));
    }
}

TEST_F(SaveAuditTest, ThePauseFollowsTheWindowsWhereTheyPause) {
    for (const bool doWindowsPause : {true, false}) {
        UIGlobalContext::ShowPopupBackground = doWindowsPause;
        UIGlobalContext::OpenPopup();
        EXPECT_THAT(SaveAudit::PauseFaults(), IsEmpty());
        // Sets the opposite of what the open window calls for: time runs where it should stand
        // still, or stands still where it should run. Exactly one fault must be reported in either
        // case.
        Time::SetScale(doWindowsPause ? 1 : 0);
        EXPECT_THAT(SaveAudit::PauseFaults(), ElementsAre(HasSubstr("the time scale is")));
        // Put right before the window closes, so that the last check tells what closing does to a
        // sound scale.
        Time::SetScale(doWindowsPause ? 0 : 1);
        UIGlobalContext::ClosePopup();
        EXPECT_EQ(Time::Scale(), 1);
    }
}
