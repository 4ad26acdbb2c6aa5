#pragma once

#include "engine/scene/Template.h"

class TextField;
class UIYesNoPopup;

/// Opens before any save is loaded: it can replace the main save, and sets the level at which new heroes start.
class UIDeveloperScreen : public Component {
public:
    Template<UIYesNoPopup> YesNoPopupPrefab;
    Ref<TextField> CreateCharacterInput;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OverwriteDBClicked();
    void StartClicked();

private:
    void OverwriteYesClicked();
};
