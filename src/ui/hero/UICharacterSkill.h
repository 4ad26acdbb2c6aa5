#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "ui/kit/UITouchKey.h"

struct CharacterPassiveSkillCompleteDTO;
struct CharacterSkillCompleteDTO;

/// One of the hero's skills, active or passive, on the skills page.
class UICharacterSkill : public Component {
public:
    // One or the other, or neither for a cell that the hero has no skill for.
    std::shared_ptr<CharacterSkillCompleteDTO> Skill;
    std::shared_ptr<CharacterPassiveSkillCompleteDTO> PassiveSkill;
    Ref<Image> SkillImage;
    Ref<UITouchKey> SkillButton;

    void Describe(Fields& fields) override {
        fields("SkillImage", SkillImage);
        fields("SkillButton", SkillButton);
    }
};

/// A skill bar slot, or a passive one, on the skills page and in the slot chooser.
class UISkillDetailsSkillSlot : public Component {
public:
    std::shared_ptr<CharacterSkillCompleteDTO> Skill;
    std::shared_ptr<CharacterPassiveSkillCompleteDTO> PassiveSkill;
    /// From 1.
    int SlotNumber = 0;
    Ref<Image> SkillImage;
    Ref<UITouchKey> SkillButton;

    void Describe(Fields& fields) override {
        fields("SlotNumber", SlotNumber);
        fields("SkillImage", SkillImage);
        fields("SkillButton", SkillButton);
    }
};
