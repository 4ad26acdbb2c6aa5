/*
 * Hides the parent canvas while a plain dialog is open and shows it again on closing. The two
 * derived dialogs add only their buttons.
 */
#include "ui/kit/PlainDialogs.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

void PlainDialog::Describe(Fields& fields) {
    fields("WindowText", WindowText);
    fields.Handler("CloseWindow", &PlainDialog::CloseWindow);
}

void PlainDialog::OnFirstFrame() {
    // The member Canvas hides the class of that name, hence the leading colons.
    Canvas = GetNode().GetComponentInChildren<::Canvas>();
    // ParentCanvas is optional, but must be set before this frame.
    if (ParentCanvas)
        ParentCanvas->GetNode().SetActive(false);
}

void PlainDialog::CloseWindow() {
    if (ParentCanvas)
        ParentCanvas->GetNode().SetActive(true);
    GetNode().Destroy();
}

void YesNoWindow::Describe(Fields& fields) {
    PlainDialog::Describe(fields);
    fields("YesButton", YesButton);
    fields("NoButton", NoButton);
}

void InfoDialogWindow::Describe(Fields& fields) {
    PlainDialog::Describe(fields);
    fields("OKButton", OKButton);
}
