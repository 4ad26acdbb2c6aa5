#pragma once

#include "engine/scene/Fields.h"
#include "ui/kit/UIWindow.h"

/// The chest that all heroes share, beside the playing hero's bag. Its grids do the storing and taking.
class UIStashWindow : public UIWindow {
public:
    Event<> onCloseScreen;

    void Describe(Fields& fields) override {
        UIWindow::Describe(fields);
        fields("onCloseScreen", onCloseScreen);
        fields.Handler("CloseScreen", &UIStashWindow::CloseScreen);
    }
    void OnDestroy() override {
        onCloseScreen.RemoveAllListeners();
        UIWindow::OnDestroy();
    }

    void CloseScreen() { CloseWithSound(onCloseScreen); }
};
