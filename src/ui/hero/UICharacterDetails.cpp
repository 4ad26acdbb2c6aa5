/*
 * Fills the character sheet from the hero being played and opens the popups that change that hero.
 * Refresh recounts the hero's stats first and then writes the portrait, the texts and the combat
 * cells from them. Each popup gets a listener when it opens, and its event leads back to a full
 * redraw or, after a renaming, to the base information alone. The sheet keeps no copy of the
 * numbers, so it must be refreshed after the hero changes elsewhere.
 */
#include "ui/hero/UICharacterDetails.h"

#include "combat/skills/SkillTemplate.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/RichText.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"
#include "ui/hero/HeroTexts.h"
#include "ui/hero/UILevelUpPopup.h"
#include "ui/hero/UIRebirthPopup.h"
#include "ui/hero/UIRenamePopup.h"
#include "ui/hero/UISkillImageText.h"

#include <fmt/format.h>

using HeroTexts::Colored;
using HeroTexts::Grouped;

namespace {

CurrentCharacterData& Hero() {
    return GameGlobalData::CurrentCharacter;
}

} // namespace

// Ties the names used in the scene data to the members and click handlers; a name changed here
// must be changed there too.
void UICharacterDetails::Describe(Fields& fields) {
    fields("ParentCanvas", ParentCanvas);
    fields("LevelUpPopupPrefab", LevelUpPopupPrefab);
    fields("RenamePopupPrefab", RenamePopupPrefab);
    fields("RebirthPopupPrefab", RebirthPopupPrefab);
    fields("LevelUpContainer", LevelUpContainer);
    fields("RebirthContainer", RebirthContainer);
    fields("PortraitImage", PortraitImage);
    fields("BaseInfoText", BaseInfoText);
    fields("BaseStatsText", BaseStatsText);
    fields("AvailablePointsText", AvailablePointsText);
    fields("ImageTextSkill1", ImageTextSkill1);
    fields("ImageTextSkill2", ImageTextSkill2);
    fields("ImageTextSkill3", ImageTextSkill3);
    fields("ImageTextSkill4", ImageTextSkill4);
    fields("ImageTextDefenseBase", ImageTextDefenseBase);
    fields("ImageTextManaShield", ImageTextManaShield);
    fields("ImageTextCriticalHitChance", ImageTextCriticalHitChance);
    fields("ImageTextAttackSpeed", ImageTextAttackSpeed);
    fields("ImageTextHealth", ImageTextHealth);
    fields("ImageTextMana", ImageTextMana);
    fields.Handler("LevelUpClicked", &UICharacterDetails::LevelUpClicked);
    fields.Handler("RenameClicked", &UICharacterDetails::RenameClicked);
    fields.Handler("RebirthClicked", &UICharacterDetails::RebirthClicked);
}

void UICharacterDetails::Refresh() {
    CurrentCharacterData& hero = Hero();
    const CharacterDTO& data = *hero.BaseData;
    // Must come before the cells are built, as they read the recounted numbers. After a level-up
    // or a rebirth the sheet would otherwise show the old ones.
    hero.RefreshStats();
    PortraitImage->Sprite = AssetManager::Instance->CharacterPortraits.Find(data.PortraitSprite);
    BuildBaseInfo();
    // Values only, one to a line; their order is fixed as strength, agility, intelligence,
    // vitality.
    BaseStatsText->Text = fmt::format("{0}\n{1}\n{2}\n{3}\n", Grouped(data.Strength), Grouped(data.Agility),
                                      Grouped(data.Intelligence), Grouped(data.Vitality));
    AvailablePointsText->Text = Grouped(data.AvailablePoints);
    BuildCombatNumbers();
    LevelUpContainer->SetActive(data.AvailablePoints > 0);
    // Reads back the state set on the line above, so these two lines must keep their order.
    RebirthContainer->SetActive(!LevelUpContainer->IsActive());
}

// The name is the player's own: it is never read as tags.
void UICharacterDetails::BuildBaseInfo() {
    const CurrentCharacterData& hero = Hero();
    const CharacterDTO& data = *hero.BaseData;
    BaseInfoText->Text =
        fmt::format("{0}\nLevel {1} {2}\n{3}\n{4}", Literal(hero.BaseExtraData->Name), Grouped(data.Level),
                    data.CharacterClassName, Grouped(data.Experience), Grouped(hero.NextLevelExp()));
}

void UICharacterDetails::BuildCombatNumbers() {
    const CurrentCharacterData& hero = Hero();
    // With no weapon worn, the unarmed attack takes the weapon's place, so the first cell is never
    // empty.
    const auto weapon = hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon);
    const auto basic = GameGlobalData::GetSkill(weapon ? weapon->BasicSkillID : GameGlobals::UNARMED_ATTACK_SKILL_ID);
    // A temporary skill made for this hero only to work out the damage. It lives until the end of
    // this method, and the cell takes its picture and text from it during the call.
    const CharacterSkillCompleteDTO weaponAttack(*basic, hero.BaseData->ID);
    BuildActiveSkillDetails(&weaponAttack, *ImageTextSkill1);
    // Slot 0 of the skill bar goes to the second cell, since the first holds the weapon's attack.
    // The array's size follows SKILL_SLOTS: with more slots than cells listed, the rest would be
    // null and the loop would dereference them.
    const std::array<UISkillImageText*, CurrentCharacterData::SKILL_SLOTS> slotCells{ImageTextSkill2, ImageTextSkill3,
                                                                                     ImageTextSkill4};
    for (std::size_t slot = 0; slot < slotCells.size(); ++slot)
        BuildActiveSkillDetails(hero.EquippedSkills[slot].get(), *slotCells[slot]);

    ImageTextDefenseBase->SkillImage->SetEnabled(true);
    ImageTextDefenseBase->SkillText->Text = Colored(ImageTextDefenseBase->TextHiglightColor, Grouped(hero.Defense()));

    // A hero without a mana shield does not see this cell at all; its text is still written, as
    // 0%.
    ImageTextManaShield->GetNode().SetActive(hero.ManaShield() > 0);
    ImageTextManaShield->SkillText->Text =
        Colored(ImageTextManaShield->TextHiglightColor, std::to_string(RoundToInt(hero.ManaShield() * 100)) + "%");

    ImageTextCriticalHitChance->SkillText->Text =
        "Critical Hit Chance: " +
        Colored(ImageTextCriticalHitChance->TextHiglightColor, SharePercent(hero.CriticalHitChance()));
    ImageTextAttackSpeed->SkillText->Text =
        "Attack Speed Increase: " +
        Colored(ImageTextAttackSpeed->TextHiglightColor, SharePercent(hero.AttackSpeedIncrease()));
    ImageTextHealth->SkillText->Text =
        "Health: " + Colored(ImageTextHealth->TextHiglightColor,
                             fmt::format("{0} / {1}", Grouped(hero.CurrentHealth()), Grouped(hero.MaxHealth())));
    ImageTextMana->SkillText->Text =
        "Mana: " + Colored(ImageTextMana->TextHiglightColor,
                           fmt::format("{0} / {1}", Grouped(hero.CurrentMana()), Grouped(hero.MaxMana())));
}

// The four skill cells share the first one's colour.
void UICharacterDetails::BuildActiveSkillDetails(const CharacterSkillCompleteDTO* skill,
                                                 UISkillImageText& imageTextSkill) {
    // Exactly one of the two pictures is on. Both are set on every call, because a cell may have
    // been filled or empty before.
    imageTextSkill.SkillImage->SetEnabled(skill != nullptr);
    imageTextSkill.EmptyImage->SetEnabled(skill == nullptr);
    // An empty slot arrives as null. The old text is cleared so that the damage of a skill taken
    // off does not stay behind.
    if (!skill) {
        imageTextSkill.SkillText->Text.clear();
        return;
    }
    imageTextSkill.SkillImage->Sprite = SkillTemplate::Find(skill->TemplateName)->Icon;
    imageTextSkill.SkillText->Text = Colored(ImageTextSkill1->TextHiglightColor, Grouped(Hero().SkillDamage(*skill)));
}

// Multiplying as double keeps the float's tiny error in view. The float nearest to 0.165 lies just
// above it and gives 17%; a float product would land on exactly 16.5 and round to the even 16. An
// exact half such as 0.125 gives 12%.
std::string UICharacterDetails::SharePercent(float share) {
    constexpr double PERCENT = 100;
    return std::to_string(RoundToInt(static_cast<double>(share) * PERCENT)) + "%";
}

// The listener is added to the popup that was just opened, so every opening needs its own.
void UICharacterDetails::LevelUpClicked() {
    UIWindow::Open(LevelUpPopupPrefab, ParentCanvas)
        .onApplyClicked.AddListener(this, &UICharacterDetails::StatsApplied);
}

// A new name changes no stats, so the answer redraws the base information and leaves the rest of
// the sheet alone.
void UICharacterDetails::RenameClicked() {
    UIWindow::Open(RenamePopupPrefab, ParentCanvas).onOKClicked.AddListener(this, &UICharacterDetails::NameChanged);
}

// Rebirth redraws the whole sheet but, unlike spent points, does not raise onApplyStats.
void UICharacterDetails::RebirthClicked() {
    UIWindow::Open(RebirthPopupPrefab, ParentCanvas).onOKClicked.AddListener(this, &UICharacterDetails::RebirthApplied);
}

// The sheet refreshes first, so whoever listens to onApplyStats finds the hero's stats already
// recounted.
void UICharacterDetails::StatsApplied() {
    Refresh();
    onApplyStats.Raise();
}
