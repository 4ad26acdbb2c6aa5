/*
 * Draws the chosen skill with the slots of its kind and, when a slot is pressed, moves the skill
 * into that slot in the hero's data and records. OnFirstFrame reads SelectedSkill, so the opener
 * has to set it before the first frame. A press runs EquipSkill, which calls the Remove and Insert
 * functions inside one transaction and then closes the window with onSkillEquipped. The hero's two
 * equipped lists are the shared state, and there index i stands for slot number i + 1.
 */
#include "ui/hero/UISkillEquipPopup.h"

#include "combat/skills/SkillTemplate.h"
#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"
#include "ui/hero/UICharacterSkill.h"
#include "ui/kit/UITouchKey.h"

namespace {

CurrentCharacterData& Hero() {
    return GameGlobalData::CurrentCharacter;
}

// Without a sprite the image's node is switched off too, so that a vacant slot shows no picture.
void ShowInSlot(UISkillDetailsSkillSlot& slot, const Asset<Sprite>& sprite) {
    slot.SkillImage->Sprite = sprite;
    slot.SkillImage->GetNode().SetActive(static_cast<bool>(sprite));
}

/// The slot from 1 that holds the record, or 0.
template <class Slots, class Record>
int SlotHolding(const Slots& slots, const Record& record) {
    // The search compares pointers, not contents. A record at index 1 gives 2, which leaves 0 free
    // to mean that no slot holds it.
    const auto held = std::ranges::find(slots, record);
    return held == slots.end() ? 0 : static_cast<int>(held - slots.begin()) + 1;
}

} // namespace

void UISkillEquipPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("SkillImage", SkillImage);
    fields("ActiveSkillSlots", ActiveSkillSlots);
    fields("PassiveSkillSlots", PassiveSkillSlots);
    fields.Handler("CancelClicked", &UISkillEquipPopup::CancelClicked);
}

void UISkillEquipPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    SkillImage->Sprite = SelectedSkill->SkillImage->Sprite;
    // A cell with no active skill is taken to carry a passive one, and only the row of that kind
    // is shown.
    const bool isActive = SelectedSkill->Skill != nullptr;
    for (UISkillDetailsSkillSlot* slot : ActiveSkillSlots) {
        slot->GetNode().SetActive(isActive);
        // The pointer is copied into the lambda, since the loop variable is gone by the time the
        // key is pressed.
        slot->SkillButton->onActionPressed.AddListener(this, [this, slot] { EquipSkill(*slot); });
    }
    for (UISkillDetailsSkillSlot* slot : PassiveSkillSlots) {
        slot->GetNode().SetActive(!isActive);
        slot->SkillButton->onActionPressed.AddListener(this, [this, slot] { EquipSkill(*slot); });
    }
    RefreshSkillSlots();
}

void UISkillEquipPopup::RefreshSkillSlots() {
    const CurrentCharacterData& hero = Hero();
    for (std::size_t i = 0; i < ActiveSkillSlots.size(); ++i) {
        // Slots beyond the end of the hero's list are drawn empty rather than read past it.
        const auto skill = i < hero.EquippedSkills.size() ? hero.EquippedSkills[i] : nullptr;
        ActiveSkillSlots[i]->Skill = skill;
        ShowInSlot(*ActiveSkillSlots[i], skill ? SkillTemplate::Find(skill->TemplateName)->Icon : Asset<Sprite>());
    }
    for (std::size_t i = 0; i < PassiveSkillSlots.size(); ++i) {
        const auto passive = i < hero.EquippedPassiveSkills.size() ? hero.EquippedPassiveSkills[i] : nullptr;
        PassiveSkillSlots[i]->PassiveSkill = passive;
        ShowInSlot(*PassiveSkillSlots[i],
                   passive ? AssetManager::Instance->PassiveSkillSprites.Find(passive->Icon) : Asset<Sprite>());
    }
}

// The slots are read from the hero, not from what the page drew: a level brought by a quest may have put a skill in
// a slot since. Whatever held the slot, and whichever slot the skill held, are written empty first, so that a skill
// is never in two slots nor two skills in one.
void UISkillEquipPopup::EquipSkill(UISkillDetailsSkillSlot& skillSlot) {
    const int slot = skillSlot.SlotNumber;
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    if (const auto& skill = SelectedSkill->Skill) {
        // Say A sits in slot 1 and goes to slot 3, which holds B: slot 1 is emptied, then slot 3,
        // so B ends with number 0 and A with 3. If A is already in slot 3, the second removal
        // finds it empty and A is put back.
        if (const int held = SlotHolding(Hero().EquippedSkills, skill))
            RemoveSkillFromSlot(held);
        RemoveSkillFromSlot(slot);
        InsertSkillToSlot(slot, skill);
    } else if (const auto& passive = SelectedSkill->PassiveSkill) {
        if (const int held = SlotHolding(Hero().EquippedPassiveSkills, passive))
            RemovePassiveSkillFromSlot(held);
        RemovePassiveSkillFromSlot(slot);
        InsertPassiveSkillToSlot(slot, passive);
    }
    transaction.Commit();
    CloseWithSound(onSkillEquipped);
}

void UISkillEquipPopup::RemoveSkillFromSlot(int skillSlotNumber) {
    // Slot numbers start at 1, and at() throws for one outside the list. An empty slot returns
    // early, with nothing written.
    auto& held = Hero().EquippedSkills.at(skillSlotNumber - 1);
    if (!held)
        return;
    // The record is changed and written while the list still points at it; clearing the entry
    // first would leave nothing to write.
    held->SkillSlotNumber = 0;
    GameDataManager::Instance->UpdateCharacterSkill(*held);
    held = nullptr;
}

void UISkillEquipPopup::InsertSkillToSlot(int skillSlotNumber,
                                          const std::shared_ptr<CharacterSkillCompleteDTO>& skill) {
    // The entry is overwritten unseen, so the slot has to be emptied beforehand, or the displaced
    // record would keep its old slot number.
    Hero().EquippedSkills.at(skillSlotNumber - 1) = skill;
    skill->SkillSlotNumber = skillSlotNumber;
    GameDataManager::Instance->UpdateCharacterSkill(*skill);
}

void UISkillEquipPopup::RemovePassiveSkillFromSlot(int skillSlotNumber) {
    auto& held = Hero().EquippedPassiveSkills.at(skillSlotNumber - 1);
    if (!held)
        return;
    held->PassiveSkillSlotNumber = 0;
    GameDataManager::Instance->UpdateCharacterPassiveSkill(*held);
    held = nullptr;
}

void UISkillEquipPopup::InsertPassiveSkillToSlot(
    int skillSlotNumber, const std::shared_ptr<CharacterPassiveSkillCompleteDTO>& passiveSkill) {
    Hero().EquippedPassiveSkills.at(skillSlotNumber - 1) = passiveSkill;
    passiveSkill->PassiveSkillSlotNumber = skillSlotNumber;
    GameDataManager::Instance->UpdateCharacterPassiveSkill(*passiveSkill);
}
