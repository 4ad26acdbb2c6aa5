#pragma once

#include "combat/skills/SkillTemplate.h"
#include "data/records/SkillRecords.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pressable.h"

class Image;
class UISkillButton;

using SkillButtonPressEvent =
    Event<UISkillButton&, Template<SkillTemplate>, std::shared_ptr<CharacterSkillCompleteDTO>>;

/// A button of the skill bar. It may be empty.
class UISkillButton : public Pressable {
public:
    Ref<Image> ButtonIcon;
    Ref<Image> SelectionFrame;
    Template<::SkillTemplate> SkillTemplate;
    std::shared_ptr<CharacterSkillCompleteDTO> Skill;
    /// False while the weapon cannot use the skill.
    bool IsSelectable = true;
    SkillButtonPressEvent onButtonPressed;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }

    /// No template empties it.
    void ChangeSkill(const Template<::SkillTemplate>& skillTemplate, std::shared_ptr<CharacterSkillCompleteDTO> skill);
    void SetSelectable(bool isSelectable);
    void ShowSelection();
    void HideSelection();
};
