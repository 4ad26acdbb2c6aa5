/*
 * Opens a yes-or-no question from a template and hands the popup back, so that the caller can
 * attach its listeners to the answers. The same window also serves as a notice with a single key.
 */
#include "ui/kit/UIYesNoPopup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Element.h"
#include "engine/ui/Label.h"
#include "ui/kit/UITouchKey.h"

UIYesNoPopup& UIYesNoPopup::Ask(const Template<UIYesNoPopup>& dialog, Canvas* parent, std::string question) {
    UIYesNoPopup& popup = Open(dialog, parent);
    popup.PopupText->Text = std::move(question);
    return popup;
}

void UIYesNoPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("PopupText", PopupText);
    fields("YesButton", YesButton);
    fields("NoButton", NoButton);
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields.Handler("YesClicked", &UIYesNoPopup::YesClicked);
    fields.Handler("NoClicked", &UIYesNoPopup::NoClicked);
}

void UIYesNoPopup::ShowAsNotice(UITouchKey& kept) {
    // Keys are compared by address, so kept has to be one of this popup's own two.
    for (UITouchKey* key : {YesButton, NoButton})
        key->GetNode().SetActive(key == &kept);
    kept.GetNode().Require<Element>().Position.x = 0;
    kept.Caption().Text = "OK";
}
