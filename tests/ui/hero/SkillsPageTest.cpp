/*
 * Exercises the skills tab of the hero window: the order and dimming of the rows, and equipping,
 * replacing and removing skills. A skill's place is held in the Hero's slot array, in the skill's
 * own SkillSlotNumber and in the saved row, while the page keeps a drawn copy of the slots. The
 * tests tap through page and chooser and then compare these with each other. Some change the hero
 * behind the page's back, to see how it copes with an outdated view.
 */
#include "data/GameDataManager.h"
#include "engine/ui/Image.h"
#include "support/SoundLog.h"
#include "ui/hero/HeroWindowFixture.h"
#include "ui/hero/UICharacterSkill.h"
#include "ui/hero/UISkillDetails.h"
#include "ui/hero/UISkillEquipPopup.h"

namespace {

using testing::ElementsAre;

class SkillsPageTest : public HeroWindowTest {
protected:
    // These are SkillID values of active skills, except IRON_SKIN, which is a PassiveSkillID from
    // a separate table with its own numbering.
    static constexpr int HEAVY_STRIKE = 10;
    static constexpr int SEARING_BLADE = 11;
    static constexpr int CONCUSSION = 12;
    static constexpr int IRON_SKIN = 1;

    // The level is set before the window opens, so that the first drawing already uses it. The
    // default of 20 is enough for the skills these tests equip.
    void OpenSkills(int level = 20) {
        Hero.BaseData->Level = level;
        OpenWindow();
        Tap("Frame/Tabs/Skills");
    }

    UISkillDetails& Page() { return Find<UISkillDetails>(); }
    std::string EquipKey() { return Page().EquipButtonText->PlainText(); }

    /// Chooses the cell of the page, presses Equip, and picks the chooser's slot.
    void Equip(std::string_view cell, std::string_view slot) {
        Tap(cell);
        Tap("Frame/Pages/SkillDetails/Details/Chosen/Equip");
        Tap(slot);
    }

    // Slot number 0 marks a skill that is not equipped, so those rows are left out. Skill 10 in
    // the second slot reads "10|2".
    static std::string SavedSlots() {
        return Sql(
            "Select SkillID, SkillSlotNumber From CharacterSkill Where SkillSlotNumber > 0 Order By SkillSlotNumber");
    }

    // Reads the slots as the page holds them, not as the hero does, so the two can differ until a
    // redraw. An empty slot gives 0.
    std::vector<int> SlotsShown() {
        std::vector<int> ids;
        for (const UISkillDetailsSkillSlot* slot : Page().ActiveSkillSlots)
            ids.push_back(slot->Skill ? slot->Skill->SkillID : 0);
        return ids;
    }
};

constexpr std::string_view CELL1 = "Frame/Pages/SkillDetails/Skills/Tier1/Cells/Cell1";
constexpr std::string_view CELL2 = "Frame/Pages/SkillDetails/Skills/Tier1/Cells/Cell2";
constexpr std::string_view PASSIVE1 = "Frame/Pages/SkillDetails/Skills/Passives/Cells/Cell1";

TEST_F(SkillsPageTest, RowsRunByLevelThenIdAndDimWhatTheHeroCannotUseYet) {
    // Lowering this requirement makes the two sort keys disagree: skill 12 now comes before skill
    // 11 because of its level. Sorting by id alone would give 10, 11, 12.
    RequireRecord(GameGlobalData::CharacterSkillsComplete, &CharacterSkillDTO::SkillID, CONCUSSION)->RequiredLevel = 2;
    // Level 4 lies between the requirements: enough for Concussion at 2, too low for Searing
    // Blade.
    OpenSkills(4);
    std::vector<int> row;
    for (const UICharacterSkill* cell : Page().Tier1Skills)
        row.push_back(cell->Skill->SkillID);
    EXPECT_THAT(row, ElementsAre(HEAVY_STRIKE, CONCUSSION, SEARING_BLADE));
    EXPECT_EQ(Page().Tier1Skills[1]->SkillImage->Tint, GameGlobals::COLOR_ACTIVE);
    EXPECT_EQ(Page().Tier1Skills[2]->SkillImage->Tint, GameGlobals::COLOR_INACTIVE);

    // Too low a level: the key is dimmed and does nothing.
    Tap("Frame/Pages/SkillDetails/Skills/Tier1/Cells/Cell3");
    EXPECT_EQ(Page().EquipButtonImage->Tint, GameGlobals::COLOR_INACTIVE);
    Tap("Frame/Pages/SkillDetails/Details/Chosen/Equip");
    EXPECT_EQ(Scene::FindAll<UISkillEquipPopup>(Search::All).size(), 0u);
}

TEST_F(SkillsPageTest, ASkillTakenIntoAnOccupiedSlotWritesTheOccupantOut) {
    OpenSkills();
    Equip(CELL1, "Frame/Slots/Active2");
    EXPECT_EQ(SavedSlots(), "10|2");
    EXPECT_EQ(EquipKey(), "Remove");

    Equip(CELL2, "Frame/Slots/Active2");
    // A single row proves that the old occupant was saved as unequipped. Otherwise skill 10 would
    // still be listed with slot 2.
    EXPECT_EQ(SavedSlots(), "11|2");
    EXPECT_THAT(SlotsShown(), ElementsAre(0, SEARING_BLADE, 0));
    Tap(CELL1);
    EXPECT_EQ(EquipKey(), "Equip");
}

// A quest claimed on the next tab can bring a level, and with it a skill that the HUD puts in the first free slot,
// while the page still shows the old slots.
TEST_F(SkillsPageTest, ASkillEquippedBehindThePageIsNeverInTwoSlots) {
    OpenSkills();
    Tap(CELL1);
    // Makes sure the page was drawn while the skill was free; the rest of the test depends on that
    // outdated key.
    ASSERT_EQ(EquipKey(), "Equip");
    const auto strike =
        RequireRecord(GameGlobalData::CharacterSkillsComplete, &CharacterSkillDTO::SkillID, HEAVY_STRIKE);
    // Equips the skill in all three places, hero, skill and save, without telling the page.
    Hero.EquippedSkills[0] = strike;
    strike->SkillSlotNumber = 1;
    GameDataManager::Instance->UpdateCharacterSkill(*strike);

    Tap("Frame/Pages/SkillDetails/Details/Chosen/Equip");
    Tap("Frame/Slots/Active2");
    // The skill moves rather than being copied: its first slot is emptied, and the same object
    // stands in the second.
    EXPECT_EQ(SavedSlots(), "10|2");
    EXPECT_EQ(Hero.EquippedSkills[0], nullptr);
    EXPECT_EQ(Hero.EquippedSkills[1], strike);
}

TEST_F(SkillsPageTest, ShownAgainThePageRedrawsWithoutAnsweringAPressTwice) {
    OpenSkills();
    Tap(CELL1);
    const auto strike =
        RequireRecord(GameGlobalData::CharacterSkillsComplete, &CharacterSkillDTO::SkillID, HEAVY_STRIKE);
    // Set in memory alone, since the redraw is expected to read the hero.
    Hero.EquippedSkills[0] = strike;
    strike->SkillSlotNumber = 1;

    Tap("Frame/Tabs/Quest");
    Tap("Frame/Tabs/Skills");
    EXPECT_THAT(SlotsShown(), ElementsAre(HEAVY_STRIKE, 0, 0));
    EXPECT_EQ(EquipKey(), "Remove");
    // One tap must give one sound. If showing the page again attached its handlers a second time,
    // the list would hold two.
    SoundLog sounds;
    Tap(CELL2);
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/Select"));

    // An empty slot is only chosen; a filled one shows its skill.
    Tap("Frame/Pages/SkillDetails/Skills/Slots/Bar/Slot2");
    // The tap on the empty second slot leaves the skill chosen before it on display.
    EXPECT_EQ(Page().SkillNameText->PlainText(), "Searing Blade");
    Tap("Frame/Pages/SkillDetails/Skills/Slots/Bar/Slot1");
    EXPECT_EQ(Page().SkillNameText->PlainText(), "Heavy Strike");
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/Select"));
}

TEST_F(SkillsPageTest, APassiveChangesTheHeroAtOnceAndOnlyPassiveSlotsAreOffered) {
    OpenSkills();
    // Kept as the reference: health must rise above it with the passive equipped and return to
    // exactly this value on removal.
    const int health = Hero.MaxHealth();
    Tap(PASSIVE1);
    Tap("Frame/Pages/SkillDetails/Details/Chosen/Equip");
    for (const UISkillDetailsSkillSlot* slot : Find<UISkillEquipPopup>().ActiveSkillSlots)
        EXPECT_FALSE(slot->GetNode().IsActive());
    Tap("Frame/Slots/Passive2");
    EXPECT_GT(Hero.MaxHealth(), health);
    EXPECT_EQ(Sql("Select PassiveSkillID, PassiveSkillSlotNumber From CharacterPassiveSkill Where "
                  "PassiveSkillSlotNumber > 0"),
              fmt::format("{}|2", IRON_SKIN));

    // The key now reads the other way and takes the passive out directly, with no chooser in
    // between.
    Tap("Frame/Pages/SkillDetails/Details/Chosen/Equip");
    EXPECT_EQ(Hero.MaxHealth(), health);
    EXPECT_EQ(Sql("Select count(*) From CharacterPassiveSkill Where PassiveSkillSlotNumber > 0"), "0");
    EXPECT_EQ(EquipKey(), "Equip");
}

} // namespace
