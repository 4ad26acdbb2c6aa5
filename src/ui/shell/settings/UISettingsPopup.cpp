/*
 * Edits private copies of the settings: OnCreate fills them, the click and slider handlers change
 * them, and ShowChoices redraws the buttons and ticks from them. Apply writes them back through
 * the virtual Save, then closes the window. Volumes differ from the rest, as their handlers also
 * set the player's levels at once, which is why Cancel has to restore those.
 */
#include "ui/shell/settings/UISettingsPopup.h"

#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "services/MusicPlayer.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/kit/FormatPercent.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/settings/UIControlSettingButton.h"

void UISettingsPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("ControlButtons", ControlButtons);
    fields("SoundsVolumeSlider", SoundsVolumeSlider);
    fields("MusicVolumeSlider", MusicVolumeSlider);
    fields("SoundsVolumeText", SoundsVolumeText);
    fields("MusicVolumeText", MusicVolumeText);
    fields("ShowDamageTickImage", ShowDamageTickImage);
    fields("ShowEnemySelectionTickImage", ShowEnemySelectionTickImage);
    fields.Handler("SoundsVolumeSliderChange", &UISettingsPopup::SoundsVolumeSliderChange);
    fields.Handler("MusicVolumeSliderChange", &UISettingsPopup::MusicVolumeSliderChange);
    fields.Handler("SoundVolumeGamepadPressed", &UISettingsPopup::SoundVolumeGamepadPressed);
    fields.Handler("MusicVolumeGamepadPressed", &UISettingsPopup::MusicVolumeGamepadPressed);
    fields.Handler("ShowDamageClicked", &UISettingsPopup::ShowDamageClicked);
    fields.Handler("ShowEnemySelectionClicked", &UISettingsPopup::ShowEnemySelectionClicked);
    fields.Handler("ApplyClicked", &UISettingsPopup::ApplyClicked);
    fields.Handler("CancelClicked", &UISettingsPopup::CancelClicked);
}

void UISettingsPopup::OnCreate() {
    UIWindow::OnCreate();
    // The copies must be filled before ShowChoices, which draws from them and not from the stored
    // settings.
    _controlMode = GameGlobalData::Settings.ControlMode;
    _showDamage = GameGlobalData::SettingsExtra.ShowDamage;
    _showEnemySelection = GameGlobalData::SettingsExtra.ShowEnemySelection;
    ShowChoices();
    // Each listener captures its button and reads Mode at the press, so the mode comes from the
    // button and not from its place in the list.
    for (const UIControlSettingButton* button : ControlButtons)
        button->GetNode().Require<UITouchKey>().onActionPressed.AddListener(
            this, [this, button] { ControlButtonClicked(button->Mode); });

    // A slider that already stands at the value reports no change, so its handler is called as well.
    SoundsVolumeSlider->SetValue(GameGlobalData::Settings.SoundsVolume);
    // Passes on the slider's own value and not the stored one, so text, copy and sound level agree
    // with what the slider shows.
    SoundsVolumeSliderChange(SoundsVolumeSlider->Value());
    MusicVolumeSlider->SetValue(GameGlobalData::Settings.MusicVolume);
    MusicVolumeSliderChange(MusicVolumeSlider->Value());
}

void UISettingsPopup::SoundsVolumeSliderChange(float value) {
    _soundsVolume = value;
    SoundsVolumeText->Text = FormatPercent(value);
    MusicPlayer::Instance->SetEffectsLevel(value);
}

void UISettingsPopup::MusicVolumeSliderChange(float value) {
    _musicVolume = value;
    MusicVolumeText->Text = FormatPercent(value);
    MusicPlayer::Instance->SetMusicLevel(value);
}

// Goes through the slider and does not set the copy itself; the slider's change handler does the
// rest. The music volume works the same way.
void UISettingsPopup::SoundVolumeGamepadPressed(float volume) {
    SoundsVolumeSlider->SetValue(volume);
}

void UISettingsPopup::MusicVolumeGamepadPressed(float volume) {
    MusicVolumeSlider->SetValue(volume);
}

void UISettingsPopup::ShowDamageClicked() {
    UISFXPlayer::Instance->PlaySelect();
    _showDamage = !_showDamage;
    ShowChoices();
}

void UISettingsPopup::ShowEnemySelectionClicked() {
    UISFXPlayer::Instance->PlaySelect();
    _showEnemySelection = !_showEnemySelection;
    ShowChoices();
}

void UISettingsPopup::ApplyClicked() {
    // Saving comes before closing, so listeners of onApplyClicked find the new settings already in
    // place.
    Save();
    CloseWithSound(onApplyClicked);
}

void UISettingsPopup::CancelClicked() {
    // The sliders may have changed the levels already, so they are put back to the stored ones.
    // The other choices never left the copies and need no undoing.
    MusicPlayer::Instance->ApplyStoredLevels();
    CloseWithSound(onCancelClicked);
}

// A subclass with more settings must write its own values into SettingsExtra before calling this,
// because the last line hands over both rows in one go.
void UISettingsPopup::Save() {
    GameGlobalData::Settings.ControlMode = _controlMode;
    GameGlobalData::Settings.SoundsVolume = _soundsVolume;
    GameGlobalData::Settings.MusicVolume = _musicVolume;
    GameGlobalData::SettingsExtra.ShowDamage = _showDamage;
    GameGlobalData::SettingsExtra.ShowEnemySelection = _showEnemySelection;
    GameDataManager::Instance->UpdateSettings(GameGlobalData::Settings, GameGlobalData::SettingsExtra);
}

void UISettingsPopup::ControlButtonClicked(GameGlobals::ControlModes mode) {
    UISFXPlayer::Instance->PlaySelect();
    _controlMode = mode;
    ShowChoices();
}

void UISettingsPopup::ShowChoices() {
    // The mode buttons act as one group: each is compared with the single chosen mode, so choosing
    // one also unmarks the previous one.
    for (const UIControlSettingButton* button : ControlButtons)
        button->SetChosen(button->Mode == _controlMode);
    ShowDamageTickImage->SetEnabled(_showDamage);
    ShowEnemySelectionTickImage->SetEnabled(_showEnemySelection);
}
