#pragma once

#include "ui/kit/UIWindow.h"

class Camera;
class Label;

/// The full map. It borrows the minimap's camera, which its opener takes back.
class UIMapPopup : public UIWindow {
public:
    Ref<Label> MapText;
    Event<> onCancelClicked;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void CancelClicked() { CloseWithSound(onCancelClicked); }

private:
    void ShowWholeLevel();

    Ref<Camera> _miniMapCamera;
    Ref<Node> _miniMapContainer;
};
