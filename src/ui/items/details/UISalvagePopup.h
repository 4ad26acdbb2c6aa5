#pragma once

#include "engine/scene/Fields.h"
#include "ui/kit/UIWindow.h"

/// Asks whether to break an item into what its grid shows it yields.
class UISalvagePopup : public UIWindow {
public:
    Event<> onYesClicked;
    Event<> onNoClicked;

    void Describe(Fields& fields) override {
        UIWindow::Describe(fields);
        fields("onYesClicked", onYesClicked);
        fields("onNoClicked", onNoClicked);
        fields.Handler("YesClicked", &UISalvagePopup::YesClicked);
        fields.Handler("NoClicked", &UISalvagePopup::NoClicked);
    }

    /// Silent: the listener plays the salvage sound.
    void YesClicked() { Close(onYesClicked); }
    void NoClicked() { CloseWithSound(onNoClicked); }
};
