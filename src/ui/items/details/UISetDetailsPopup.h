#pragma once

#include "data/records/ItemRecords.h"
#include "ui/kit/UIWindow.h"

class Label;

/// The pieces of a set, lit where the hero wears them, and what wearing all of them grants.
class UISetDetailsPopup : public UIWindow {
public:
    /// Set by the opener.
    std::shared_ptr<ItemSetDTO> SetToDisplay;

    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    /// One for each piece; a set has no more pieces than these.
    std::vector<Ref<Image>> SetImages;
    Ref<Label> SetNameText;
    Ref<Label> EquippedText;
    Ref<Label> SetDescriptionText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void PopulateDetails();
    static bool IsSetItemEquipped(const ItemTemplateDTO& piece);
    void CancelClicked() { CloseWithSound({}); }
};
