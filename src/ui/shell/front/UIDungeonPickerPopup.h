#pragma once

#include "ui/kit/UIWindow.h"

/// The window of the town's portal, around an adventure panel.
class UIDungeonPickerPopup : public UIWindow {
public:
    Event<> onCloseClicked;

    void Describe(Fields& fields) override;

    void CancelClicked();
};
