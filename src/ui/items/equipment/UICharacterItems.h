#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Canvas;
class Image;
class Label;
class UIEquipmentDetails;
class UIItemsGridBase;

/// The hero window's items page: what the hero wears beside its bag, with a switch that salvages a tapped bag item at
/// once.
class UICharacterItems : public Component {
public:
    Ref<UIEquipmentDetails> EquipmentDetails;
    Ref<UIItemsGridBase> BagItemsGrid;
    Ref<Node> QuickSalvageToggleOn;
    Ref<Label> QuickSalvageText;
    Color QuickSalvageToggleOnColor{1};
    /// The hero window's canvas. Unless it is set, the canvas that the page lies on.
    Ref<Canvas> ParentCanvas;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    /// Each time the page is shown the switch starts off.
    void OnEnable() override;

    void Refresh();
    void QuickSalvageClick();

    bool IsQuickSalvage() const { return _isQuickSalvage; }

private:
    void ShowQuickSalvage();

    bool _isQuickSalvage = false;
};
