#pragma once

#include "ui/kit/Stepper.h"
#include "ui/kit/UIWindow.h"

class Label;
class TextField;
class UIPortraitPickerPopup;

/// Makes a hero from a name, a class and a portrait that no other hero has.
class UINewCharacterPopup : public UIWindow {
public:
    Ref<TextField> NameInput;
    Template<UIPortraitPickerPopup> PortraitPickerPopupPrefab;
    Ref<Image> PortraitImage;
    Ref<Image> PreviousPortraitImage;
    Ref<Image> NextPortraitImage;
    Ref<Image> ClassImage;
    Ref<Image> PreviousClassImage;
    Ref<Image> NextClassImage;
    Ref<Label> ClassText;
    Ref<Label> StatsText;
    /// The hero has been saved and all data reloaded.
    Event<> onCreateClicked;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void NextPortrait() { StepPortrait(1); }
    void PreviousPortrait() { StepPortrait(-1); }
    void NextClass() { StepClass(1); }
    void PreviousClass() { StepClass(-1); }
    void ShowPortraitPicker();
    void GamepadNameKeyClicked();
    void CreateClicked();
    void CancelClicked() { ClosePopup(); }

private:
    Stepper Portraits() const { return {0, static_cast<int>(_availablePortraits.size()) - 1}; }
    void StepPortrait(int by);
    void StepClass(int by);
    void RefreshPortrait();
    void RefreshClass();
    void PortraitPickerClosed(const std::string& portraitSprite);
    void ClosePopup() { CloseWithSound({}); }

    int _currentPortraitIndex = 0;
    int _currentClassIndex = 0;
    /// By their sprites' names.
    std::vector<std::string> _availablePortraits;
    std::vector<std::string> _existingPortraitNames;
};
