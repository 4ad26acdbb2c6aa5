/*
 * Holds one skill and reports a press of it to its listeners. ChangeSkill sets the content,
 * SetSelectable decides whether a press counts, and the selection frame is switched from outside.
 */
#include "ui/shell/hud/UISkillButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void UISkillButton::Describe(Fields& fields) {
    fields("ButtonIcon", ButtonIcon);
    fields("SelectionFrame", SelectionFrame);
}

void UISkillButton::OnPointerDown(const PointerEvent&) {
    // The exchange comes first, so a press is noted even on an unselectable button. A second
    // pointer down before the release raises nothing.
    if (!std::exchange(_isPressed, true) && IsSelectable)
        onButtonPressed.Raise(*this, SkillTemplate, Skill);
}

void UISkillButton::ChangeSkill(const Template<::SkillTemplate>& skillTemplate,
                                std::shared_ptr<CharacterSkillCompleteDTO> skill) {
    SkillTemplate = skillTemplate;
    // An empty button drops the skill passed in, so a skill is not kept without its template.
    Skill = skillTemplate ? std::move(skill) : nullptr;
    ButtonIcon->Sprite = skillTemplate ? skillTemplate->Icon : Asset<Sprite>();
    ButtonIcon->GetNode().SetActive(static_cast<bool>(skillTemplate));
}

void UISkillButton::SetSelectable(bool isSelectable) {
    IsSelectable = isSelectable;
    ButtonIcon->Tint = isSelectable ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
}

void UISkillButton::ShowSelection() {
    SelectionFrame->GetNode().SetActive(true);
}

void UISkillButton::HideSelection() {
    SelectionFrame->GetNode().SetActive(false);
}
