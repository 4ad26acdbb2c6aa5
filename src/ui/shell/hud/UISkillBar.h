#pragma once

#include "engine/scene/Fields.h"
#include "ui/shell/hud/UISkillButton.h"

/// The buttons that choose what the attack key casts.
class UISkillBar : public Component {
public:
    /// Always carries the weapon's basic attack.
    Ref<UISkillButton> SkillButtonBasic;
    /// One for each slot, in the order of the slots.
    std::vector<Ref<UISkillButton>> SkillButtons;

    void Describe(Fields& fields) override {
        fields("SkillButtonBasic", SkillButtonBasic);
        fields("SkillButtons", SkillButtons);
    }

    std::vector<UISkillButton*> AllButtons() const {
        std::vector<UISkillButton*> all{SkillButtonBasic};
        all.insert(all.end(), SkillButtons.begin(), SkillButtons.end());
        return all;
    }
};
