#pragma once

#include "state/GameGlobals.h"
#include "ui/kit/UIWindow.h"

class Label;
class Slider;
class UIControlSettingButton;

/// The basic settings: control mode, volumes and what a fight shows. It edits copies, which only Apply saves; the two
/// volumes are heard at once.
class UISettingsPopup : public UIWindow {
public:
    std::vector<Ref<UIControlSettingButton>> ControlButtons;
    Ref<Slider> SoundsVolumeSlider;
    Ref<Slider> MusicVolumeSlider;
    Ref<Label> SoundsVolumeText;
    Ref<Label> MusicVolumeText;
    Ref<Image> ShowDamageTickImage;
    Ref<Image> ShowEnemySelectionTickImage;
    Event<> onApplyClicked;
    Event<> onCancelClicked;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SoundsVolumeSliderChange(float value);
    void MusicVolumeSliderChange(float value);
    void SoundVolumeGamepadPressed(float volume);
    void MusicVolumeGamepadPressed(float volume);
    void ShowDamageClicked();
    void ShowEnemySelectionClicked();
    void ApplyClicked();
    void CancelClicked();

protected:
    /// Writes the copies into the two settings rows, and saves those.
    virtual void Save();

private:
    void ControlButtonClicked(GameGlobals::ControlModes mode);
    void ShowChoices();

    GameGlobals::ControlModes _controlMode = GameGlobals::ControlModes::Joystick;
    float _soundsVolume = 0;
    float _musicVolume = 0;
    bool _showDamage = true;
    bool _showEnemySelection = true;
};
