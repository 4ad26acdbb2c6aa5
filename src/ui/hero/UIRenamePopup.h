#pragma once

#include "ui/kit/UIWindow.h"

class TextField;

/// Gives the hero another name.
class UIRenamePopup : public UIWindow {
public:
    Ref<TextField> NameInput;
    Event<> onOKClicked;
    Event<> onCancelClicked;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OKClicked();
    void CancelClicked() { CloseWithSound(onCancelClicked); }
    /// Gives a gamepad player the text entry.
    void GamepadNameKeyClicked();
};
