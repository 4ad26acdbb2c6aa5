#pragma once

#include "ui/kit/UIWindow.h"

class Label;

/// The window of the hero's death. Its one key leaves the scene.
class UIDiedPopup : public UIWindow {
public:
    /// The opener sets its sprite.
    Ref<Image> PortraitImage;
    Ref<Label> CharacterText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ExitClicked();

protected:
    bool OpensSilently() const override { return true; }
};
