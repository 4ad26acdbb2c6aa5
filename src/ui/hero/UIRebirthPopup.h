#pragma once

#include "ui/kit/UIWindow.h"

class Label;

/// For one rebirth potion, takes the hero's attributes back to its class's and returns every point spent on them.
class UIRebirthPopup : public UIWindow {
public:
    Ref<Image> OKButtonImage;
    Ref<Label> PotionsAmountText;
    /// Says why the hero cannot be reborn; hidden otherwise.
    Ref<Label> ProblemInfoText;
    Event<> onOKClicked;
    Event<> onCancelClicked;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OKClicked();
    void CancelClicked() { CloseWithSound(onCancelClicked); }

private:
    void ShowProblem(const std::string& problem);
    /// Resets the hero and spends the potion, in memory and in the saves, or neither.
    static void Rebirth();

    bool _canRebirth = false;
};
