#pragma once

#include "ui/kit/UIWindow.h"

class UIResourcePopup;

/// The smith's bench: every item that the hero's progress lets it craft, shown at its lowest roll.
class UICraftWindow : public UIWindow {
public:
    Template<UIResourcePopup> ResourcePopupPrefab;
    Event<> onCloseScreen;

    /// One preview for each template with a recipe whose tier the hero has reached, in catalog order.
    static void GenerateCraftItems();

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void ResourceButtonClicked();
    void CloseScreen() { CloseWithSound(onCloseScreen); }
};
