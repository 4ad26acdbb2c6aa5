#pragma once

#include "ui/kit/UIWindow.h"

class UICharacterSkill;
class UISkillDetailsSkillSlot;
struct CharacterPassiveSkillCompleteDTO;
struct CharacterSkillCompleteDTO;

/// Asks which slot the chosen skill goes into: the three of the skill bar, or the two passive ones.
class UISkillEquipPopup : public UIWindow {
public:
    Ref<UICharacterSkill> SelectedSkill;
    Ref<Image> SkillImage;
    std::vector<Ref<UISkillDetailsSkillSlot>> ActiveSkillSlots;
    std::vector<Ref<UISkillDetailsSkillSlot>> PassiveSkillSlots;
    /// A slot has been chosen; not when the chooser is cancelled.
    Event<> onSkillEquipped;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void EquipSkill(UISkillDetailsSkillSlot& skillSlot);
    void CancelClicked() { CloseWithSound({}); }

    // Each writes what it changes.
    static void RemoveSkillFromSlot(int skillSlotNumber);
    static void InsertSkillToSlot(int skillSlotNumber, const std::shared_ptr<CharacterSkillCompleteDTO>& skill);
    static void RemovePassiveSkillFromSlot(int skillSlotNumber);
    static void InsertPassiveSkillToSlot(int skillSlotNumber,
                                         const std::shared_ptr<CharacterPassiveSkillCompleteDTO>& passiveSkill);

    void RefreshSkillSlots();
};
