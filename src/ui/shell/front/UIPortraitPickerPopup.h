#pragma once

#include "engine/ui/Sprite.h"
#include "ui/kit/UIWindow.h"

class UIPortraitButton;

/// Tells the name of the chosen portrait's sprite.
using PortraitPickerClosedEvent = Event<const std::string&>;

/// All portraits at once. It closes only when one that is free has been chosen.
class UIPortraitPickerPopup : public UIWindow {
public:
    /// Set by the opener: these are greyed.
    std::vector<std::string> ExistingPortraitNames;
    Template<UIPortraitButton> PortraitButtonPrefab;
    /// Lays its children out.
    Ref<Node> ButtonsContainer;
    PortraitPickerClosedEvent onPortraitClicked;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void AddButton(const Asset<Sprite>& portrait);
    void PortraitClicked(const std::string& portraitSprite);
};
