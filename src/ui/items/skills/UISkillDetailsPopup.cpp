/*
 * Shows one catalog skill in a window. The opener sets SkillToDisplay before the first frame, when
 * the labels and the icon are filled once; a later change of the skill shows only after another
 * call of PopulateDetails.
 */
#include "ui/items/skills/UISkillDetailsPopup.h"

#include "combat/skills/SkillTemplate.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "ui/items/skills/SkillDescription.h"

void UISkillDetailsPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields("SelectedSkillImage", SelectedSkillImage);
    fields("SkillNameText", SkillNameText);
    fields("SkillLevelText", SkillLevelText);
    fields("SkillManaCostText", SkillManaCostText);
    fields("SkillDescriptionText", SkillDescriptionText);
    fields.Handler("CancelClicked", &UISkillDetailsPopup::CancelClicked);
}

void UISkillDetailsPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    PopulateDetails();
}

void UISkillDetailsPopup::PopulateDetails() {
    // The declared type of SkillToDisplay selects the catalog overload: base cost, base damage and
    // no weapon line.
    const SkillDescription::Texts texts = SkillDescription::Of(*SkillToDisplay, TextColorHighlight);
    SkillNameText->Text = texts.Name;
    SkillLevelText->Text = texts.Level;
    SkillManaCostText->Text = texts.ManaCost;
    SkillDescriptionText->Text = texts.Description;
    // The icon comes from the skill's template, found by name, not from the catalog record.
    SelectedSkillImage->Sprite =
        AssetManager::Instance->Skills.Find(SkillToDisplay->TemplateName).As<SkillTemplate>()->Icon;
}
