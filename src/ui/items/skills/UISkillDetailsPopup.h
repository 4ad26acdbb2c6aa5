#pragma once

#include "data/records/SkillRecords.h"
#include "ui/kit/UIWindow.h"

class Label;

/// A skill of the catalog as an item teaches it: its name, level, cost and description at level 1.
class UISkillDetailsPopup : public UIWindow {
public:
    /// Set by the opener.
    std::shared_ptr<SkillDTO> SkillToDisplay;

    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Ref<Image> SelectedSkillImage;
    Ref<Label> SkillNameText;
    Ref<Label> SkillLevelText;
    Ref<Label> SkillManaCostText;
    Ref<Label> SkillDescriptionText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void PopulateDetails();
    void CancelClicked() { CloseWithSound({}); }
};
