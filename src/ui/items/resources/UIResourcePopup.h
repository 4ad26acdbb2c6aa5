/*
 * Gives a window a close handler that the scene can call by name and that passes on
 * onCloseClicked.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "ui/kit/UIWindow.h"

/// The window of what the account holds.
class UIResourcePopup : public UIWindow {
public:
    Event<> onCloseClicked;

    void Describe(Fields& fields) override {
        UIWindow::Describe(fields);
        fields.Handler("CloseButtonClicked", &UIResourcePopup::CloseButtonClicked);
    }

    void CloseButtonClicked() { CloseWithSound(onCloseClicked); }
};
