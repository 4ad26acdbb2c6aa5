/*
 * Keeps the skill bar, the caster of the hero and the saved progress in step. ManageActionButtons
 * rebuilds everything from the worn weapon and the equipped skills, and must run after either of
 * them changes. A pressed button or a level-up changes the current skill, and both paths end in
 * ManageSkillBarSelection, which marks the button and saves the choice for the next scene.
 */
#include "ui/shell/hud/UIManager.h"

#include "combat/hero/Player.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "data/GameDataManager.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UITouchAction.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/hud/UISkillBar.h"

namespace {

/// At these levels the new class skill is equipped unasked. At the first it is also chosen.
constexpr std::array AUTO_EQUIP_LEVELS{2, 5, 10};

CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;

// Compares pointers, not contents: a copy of an equipped skill does not count as equipped. Null is
// tested first, as it would otherwise match an empty slot.
bool IsEquipped(const std::shared_ptr<CharacterSkillCompleteDTO>& skill) {
    return skill && std::ranges::count(hero.EquippedSkills, skill) > 0;
}

// The level must match exactly, so a skill of an earlier level that was passed over is not found
// here. Gives null when this level brings none.
std::shared_ptr<CharacterSkillCompleteDTO> SkillOfPresentLevel() {
    for (const auto& skill : GameGlobalData::CharacterSkillsComplete) {
        if (skill->RequiredLevel == hero.BaseData->Level && skill->CharacterID == hero.BaseData->ID)
            return skill;
    }
    return nullptr;
}

} // namespace

void UIManager::ManageActionButtons() {
    const auto weapon = hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon);
    // Bare hands have a basic attack of their own, so there is always a skill to fall back on.
    const auto basic = GameGlobalData::GetSkill(weapon ? weapon->BasicSkillID : GameGlobals::UNARMED_ATTACK_SKILL_ID);
    SkillCasterPlayer& caster = _player->SkillCaster();
    // A new object on every call, so a pointer to the previous basic skill no longer equals this
    // one.
    caster.BaseWeaponSkill = std::make_shared<CharacterSkillCompleteDTO>(*basic, hero.BaseData->ID);
    caster.BaseWeaponSkillTemplate = SkillTemplate::Find(basic->TemplateName);
    SkillBar->SkillButtonBasic->ChangeSkill(caster.BaseWeaponSkillTemplate, caster.BaseWeaponSkill);
    FillSkillButtons(weapon.get());

    // The chosen skill survives only if it is still equipped and fits the weapon. A chosen basic
    // attack fails the first test and is replaced below by the one of the present weapon.
    const bool keepsCurrent = IsEquipped(caster.CurrentSkill) && caster.CurrentSkillTemplate &&
                              IsSkillValid(*caster.CurrentSkillTemplate, weapon.get());
    if (!keepsCurrent) {
        caster.CurrentSkillTemplate = caster.BaseWeaponSkillTemplate;
        caster.CurrentSkill = caster.BaseWeaponSkill;
    }
    // Must come after the fallback, since it needs a current skill template that is not empty.
    ManageSkillBarSelection();
    BlockButton->GetNode().SetActive(_player->CanBlock());
}

bool UIManager::IsSkillValid(const SkillTemplate& skill, const ItemDTO* weapon) {
    const auto type = weapon ? weapon->ItemTypeID : GameGlobals::ItemTypesDictionary::None;
    return std::ranges::count(skill.ApplicableWeaponTypes, type) > 0;
}

void UIManager::FillSkillButtons(const ItemDTO* weapon) {
    const auto& buttons = SkillBar->SkillButtons;
    // All buttons are emptied first, or a skill that was taken off would stay on the bar.
    for (UISkillButton* button : buttons)
        button->ChangeSkill({}, nullptr);
    for (const auto& skill : hero.EquippedSkills) {
        // Slot numbers count from 1: a skill in slot 3 goes to buttons[2]. A skill numbered 0, or
        // beyond the last button, is left off the bar.
        if (skill && skill->SkillSlotNumber >= 1 && skill->SkillSlotNumber <= std::ssize(buttons))
            buttons[skill->SkillSlotNumber - 1]->ChangeSkill(SkillTemplate::Find(skill->TemplateName), skill);
    }
    // A skill that does not fit the weapon stays visible but cannot be selected. Empty buttons
    // stay selectable.
    for (UISkillButton* button : buttons)
        button->SetSelectable(!button->SkillTemplate || IsSkillValid(*button->SkillTemplate, weapon));
}

void UIManager::SkillButtonPressed(UISkillButton&, Template<SkillTemplate> skillTemplate,
                                   std::shared_ptr<CharacterSkillCompleteDTO> skill) {
    // An empty button changes nothing, so the caster keeps a valid template.
    if (!skillTemplate)
        return;
    _player->SkillCaster().CurrentSkillTemplate = std::move(skillTemplate);
    _player->SkillCaster().CurrentSkill = std::move(skill);
    ManageSkillBarSelection();
}

void UIManager::ManageSkillBarSelection() {
    const Template<SkillTemplate>& current = _player->SkillCaster().CurrentSkillTemplate;
    MainAttackActionButton->SetActionImageSprite(current->Icon);
    for (UISkillButton* button : SkillBar->AllButtons()) {
        button->HideSelection();
        // Empty buttons drop out here too, because the current template is never empty.
        if (button->SkillTemplate != current)
            continue;
        button->ShowSelection();
        // Saved from the matching button, for OnFirstFrame of the next scene to hand back to the
        // caster.
        AdventureProgressManager::CurrentSkillTemplate = button->SkillTemplate;
        AdventureProgressManager::CurrentSkill = button->Skill;
    }
}

void UIManager::ManageLevelUpSkills() {
    const int level = hero.BaseData->Level;
    const int slot = FirstAvailableSkillSlotIndex();
    const auto skill = SkillOfPresentLevel();
    // Nothing is equipped unless the level is on the list, a slot is free, and the skill exists
    // and is not yet in use.
    if (std::ranges::count(AUTO_EQUIP_LEVELS, level) == 0 || slot < 0 || !skill || IsEquipped(skill))
        return;

    hero.EquippedSkills.at(slot) = skill;
    // With the first slot taken, slot is 1 here and the stored number is 2, which FillSkillButtons
    // turns back into buttons[1].
    skill->SkillSlotNumber = slot + 1;
    GameDataManager::Instance->UpdateCharacterSkill(*skill);
    // Has to come before the button is read below, because this call puts the new skill on it.
    ManageActionButtons();

    UISkillButton& button = *SkillBar->SkillButtons.at(slot);
    // Only level 2 passes this test. The skill must also suit the weapon, or the hero keeps his
    // present one.
    if (level == AUTO_EQUIP_LEVELS.front() && button.IsSelectable)
        SkillButtonPressed(button, button.SkillTemplate, button.Skill);
}

// The hero's slots, not the buttons: those are stale while the hero window is open, where a quest can bring a level.
int UIManager::FirstAvailableSkillSlotIndex() {
    const auto free = std::ranges::find(hero.EquippedSkills, nullptr);
    return free == hero.EquippedSkills.end() ? -1 : static_cast<int>(free - hero.EquippedSkills.begin());
}
