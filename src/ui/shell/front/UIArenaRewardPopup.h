#pragma once

#include "ui/kit/UIWindow.h"

/// Shows what the last visit to the arena earned, and pays it out when it is closed.
class UIArenaRewardPopup : public UIWindow {
public:
    Event<> onCloseClicked;

    void Describe(Fields& fields) override;

    void CloseButtonClicked();
};
