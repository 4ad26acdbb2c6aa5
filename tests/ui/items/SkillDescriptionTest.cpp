/*
 * Tests the texts that describe skills: placeholders such as #DMG# are replaced by values wrapped
 * in colour tags. A hero's own skill is calculated at its level, a skill straight from the catalog
 * at the first level. The fixture copies a real catalog skill and gives it known numbers, so the
 * expected texts can be written out as literals. The last test checks that the details popup shows
 * the same kind of text.
 */
#include "ui/items/skills/SkillDescription.h"
#include "combat/skills/SkillTemplate.h"
#include "engine/core/Text.h"
#include "services/AssetManager.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/skills/UISkillDetailsPopup.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

const Color HIGHLIGHT{1, 0.5f, 0, 1};
// Built from HIGHLIGHT, so it must stay below it: globals of one source file are initialized in
// the order they are written.
const std::string H = HexColor(HIGHLIGHT);

// The form in which a filled-in value is expected; an empty value still gets its pair of tags.
std::string Tagged(const std::string& value) {
    return "<color=#" + H + ">" + value + "</color>";
}

class SkillDescriptionTest : public ItemsTest {
protected:
    /// A skill of the catalog whose template names at least two weapons, with numbers of the test's own.
    static SkillDTO Skill() {
        for (const auto& skill : GameGlobalData::Skills) {
            const auto skillTemplate = AssetManager::Instance->Skills.Find(skill->TemplateName).As<SkillTemplate>();
            // Two weapons at least, so that the expected list really contains the ", " separator.
            if (skillTemplate->ApplicableWeaponTypes.size() >= 2) {
                // The numbers are changed in a copy, which leaves the shared catalog as it was.
                SkillDTO copy = *skill;
                copy.BaseDamageMultiplier = 1.5f;
                copy.DamageLevelIncrease = 0.25f;
                copy.RequiredLevel = 10;
                copy.Description = "#NM# deals #DMG# for #DUR# s, #CHC# to burn; crits #CDMG# (#CDMGI#).";
                return copy;
            }
        }
        // Fails loudly if the catalog has no suitable skill, where returning an empty one would
        // only lead to puzzling mismatches.
        throw std::runtime_error("no skill for several weapons");
    }
};

} // namespace

TEST_F(SkillDescriptionTest, AHerosSkillIsDescribedAtItsLevelAndACatalogSkillAtTheFirst) {
    // Below the required level 10, which is why the level line is expected in the colour for
    // things that cannot be equipped.
    Hero.BaseData->Level = 7;
    SkillDTO skill = Skill();
    skill.EffectDuration = 2.5f;
    skill.EffectChance = 0.125f;
    skill.CriticalDamageIncrease = 0.5f;
    CharacterSkillCompleteDTO own(skill, Hero.BaseData->ID);
    // Damage at level 3 is 1.5 + 2 * 0.25 = 2.0, shown as 200%; the first level adds no increase
    // and gives the 150% expected for the catalog skill.
    own.SkillLevel = 3;

    const SkillDescription::Texts page = SkillDescription::Of(own, HIGHLIGHT);
    // A blank line divides the filled-in sentence from the weapon line, so the text is cut there
    // and the two parts are checked separately.
    EXPECT_EQ(page.Description.substr(0, page.Description.find("\n\n")),
              skill.Name + " deals " + Tagged("200%") + " for " + Tagged("2.5") + " s, " + Tagged("12.5%") +
                  " to burn; crits " + Tagged("200%") + " (" + Tagged("250%") + ").");
    EXPECT_EQ(page.Level, "<color=#" + HexColor(GameGlobals::COLOR_CANNOT_EQUIP) + ">Req. Level 10</color>");
    EXPECT_EQ(page.ManaCost, fmt::format("Mana Cost {}", own.CalculateManaCost()));

    const auto skillTemplate = AssetManager::Instance->Skills.Find(skill.TemplateName).As<SkillTemplate>();
    std::vector<std::string> weapons;
    // Names are collected in the order of the template's list, because the description must join
    // them in that same order.
    for (const auto type : skillTemplate->ApplicableWeaponTypes)
        weapons.push_back(RequireRecord(GameGlobalData::ItemTypes, &ItemTypeDTO::ID, type)->Name);
    EXPECT_THAT(page.Description, EndsWith("\n\nReq. weapon: " + Tagged(fmt::format("{}", fmt::join(weapons, ", ")))));

    const SkillDescription::Texts catalog = SkillDescription::Of(skill, HIGHLIGHT);
    EXPECT_THAT(catalog.Description, HasSubstr("deals " + Tagged("150%")));
    EXPECT_THAT(catalog.Description, testing::Not(HasSubstr("Req. weapon")));
    EXPECT_EQ(catalog.ManaCost, fmt::format("Mana Cost {}", skill.ManaCostBase));
    // The catalog skill has no owner, yet its level line is coloured the same way, as the playing
    // hero is still at level 7.
    EXPECT_EQ(catalog.Level, page.Level);
}

TEST_F(SkillDescriptionTest, PassiveValuesPerVitalityShowAtMostTwoDecimals) {
    PassiveSkillTraits passive;
    passive.Description = "#DEFVI# and #DMGVI# a point, #MSLD# shield, #DEF# guard";
    passive.DefenseVitalityMultiplier = 1.257f;
    passive.DamageVitalityMultiplier = 0.25f;
    passive.DefensePercentIncrease = 0;
    // 1.257 is rounded to 1.26 and 0.25 loses its leading zero, while percentages keep theirs: the
    // zero defence and the shield, which is never set here, both read 0%.
    EXPECT_EQ(SkillDescription::FillPassive(passive.Description, passive, HIGHLIGHT),
              Tagged("1.26") + " and " + Tagged(".25") + " a point, " + Tagged("0%") + " shield, " + Tagged("0%") +
                  " guard");
    // Traits without any values leave nothing between the tags, not a 0.
    EXPECT_EQ(SkillDescription::FillPassive("#DMGVI#", PassiveSkillTraits{}, HIGHLIGHT), Tagged(""));
    // Text without placeholders comes back unchanged and gets no tags.
    EXPECT_EQ(SkillDescription::FillActive("Plain words.", SkillDTO{}, 1, HIGHLIGHT), "Plain words.");
}

TEST_F(SkillDescriptionTest, TheCatalogPopupFillsItselfFromTheSkill) {
    auto skill = std::make_shared<SkillDTO>(Skill());
    UISkillDetailsPopup& popup = UIWindow::Open(Template<UISkillDetailsPopup>("ui/items/SkillDetailsPopup"),
                                                SpawnCanvas("").GetComponent<Canvas>());
    // Assigned before the first Step, because the popup fills its texts from this skill as it
    // starts.
    popup.SkillToDisplay = skill;
    Step();
    EXPECT_EQ(popup.SkillNameText->Text, skill->Name);
    EXPECT_THAT(popup.SkillDescriptionText->Text, HasSubstr("150%"));
    EXPECT_TRUE(popup.SelectedSkillImage->Sprite);
    popup.CancelClicked();
    Step();
    EXPECT_FALSE(popup.IsRunning());
}
