#pragma once

#include "ui/kit/Stepper.h"
#include "ui/kit/UIWindow.h"

class Label;

/// The choice of a tier, up to the hero's best, and the way into the arena.
class UIArenaPickerPopup : public UIWindow {
public:
    Ref<Label> TierText;
    Ref<Image> LowerTierImage;
    Ref<Image> HigherTierImage;
    Event<> onCloseClicked;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void LowerTierClicked() { StepTier(-1); }
    void HigherTierClicked() { StepTier(1); }
    void StartClicked();
    void CloseButtonClicked() { CloseWithSound(onCloseClicked); }

private:
    void StepTier(int by);
    void HandleTierChange();

    Stepper _tiers;
    int _currentTier = 1;
};
