/*
 * Adds tabs and view settings to the basic popup, following the same pattern of copies that are
 * drawn from and saved on Apply. OnCreate reads the stored values, the handlers change the copies,
 * and ShowViewChoices redraws them. Nothing here is previewed: resolution, textures and
 * look-around take effect only when Save calls ApplyStoredViewSettings. Both quality settings are
 * levels of decrease, so a higher number means a poorer picture.
 */
#include "ui/shell/settings/UISettingsPopupNew.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/kit/FormatPercent.h"
#include "ui/kit/Stepper.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/settings/StoredSettings.h"

namespace {

/// How far the resolution or the textures are lowered.
constexpr Stepper LEVELS{0, 2};
using LevelNames = std::array<const char*, LEVELS.Highest + 1>;

// The range check guards the array access. Level 1 of the resolution names gives "75%", while 3 or
// -1 gives an empty text.
std::string NameOfLevel(int level, const LevelNames& names) {
    return level >= LEVELS.Lowest && level <= LEVELS.Highest ? names[level] : "";
}

} // namespace

std::string UISettingsPopupNew::ResolutionSettingToText(int resolution) {
    return NameOfLevel(resolution, {"100%", "75%", "50%"});
}

std::string UISettingsPopupNew::TextureQualitySettingToText(int textureQuality) {
    return NameOfLevel(textureQuality, {"Best", "Medium", "Low"});
}

void UISettingsPopupNew::Describe(Fields& fields) {
    UISettingsPopup::Describe(fields);
    fields("SettingsTabButtons", SettingsTabButtons);
    fields("SettingsTabContainers", SettingsTabContainers);
    fields("SelectedTabButtonSprite", SelectedTabButtonSprite);
    fields("NotSelectedTabButtonSprite", NotSelectedTabButtonSprite);
    fields("SelectedTabButtonTextColor", SelectedTabButtonTextColor);
    fields("NotSelectedTabButtonTextColor", NotSelectedTabButtonTextColor);
    fields("LookAroundSensitivitySlider", LookAroundSensitivitySlider);
    fields("LookAroundSensitivityText", LookAroundSensitivityText);
    fields("LookAroundYInvertTickImage", LookAroundYInvertTickImage);
    fields("ResolutionText", ResolutionText);
    fields("LowerResolutionImage", LowerResolutionImage);
    fields("HigherResolutionImage", HigherResolutionImage);
    fields("TextureQualityText", TextureQualityText);
    fields("LowerTextureQualityImage", LowerTextureQualityImage);
    fields("HigherTextureQualityImage", HigherTextureQualityImage);
    fields("CurrentResolutionText", CurrentResolutionText);
    fields.Handler("SettingsTabButtonClicked", &UISettingsPopupNew::SettingsTabButtonClicked);
    fields.Handler("LookAroundSensitivitySliderChange", &UISettingsPopupNew::LookAroundSensitivitySliderChange);
    fields.Handler("LookAroundSensitivityGamepadPressed", &UISettingsPopupNew::LookAroundSensitivityGamepadPressed);
    fields.Handler("LookAroundYInvertClicked", &UISettingsPopupNew::LookAroundYInvertClicked);
    fields.Handler("LowerResolutionClicked", &UISettingsPopupNew::LowerResolutionClicked);
    fields.Handler("HigherResolutionClicked", &UISettingsPopupNew::HigherResolutionClicked);
    fields.Handler("LowerTextureQualityClicked", &UISettingsPopupNew::LowerTextureQualityClicked);
    fields.Handler("HigherTextureQualityClicked", &UISettingsPopupNew::HigherTextureQualityClicked);
}

void UISettingsPopupNew::OnCreate() {
    // The base class fills and draws its own choices first. Its ShowChoices knows nothing of the
    // view settings, so they are drawn separately at the end.
    UISettingsPopup::OnCreate();
    const SettingsExtraDTO& stored = GameGlobalData::SettingsExtra;
    _resolutionDecreaseLevel = stored.ResolutionLevel();
    _textureQualityDecreaseLevel = stored.TextureLevel();
    _lookAroundYInvert = stored.LookAroundYInvert();
    LookAroundSensitivitySlider->SetValue(stored.LookAroundSensitivity());
    // Called directly as well, because the slider reports no change when it already stands at the
    // value; the copy and the text would then be left unset.
    LookAroundSensitivitySliderChange(LookAroundSensitivitySlider->Value());
    ShowViewChoices();
}

void UISettingsPopupNew::OnFirstFrame() {
    // Calls SelectTab and not the click handler, which would return at once: the selected index
    // already starts at 0, but no tab has been drawn yet.
    SelectTab(0);
    CurrentResolutionText->Text = "Current resolution: " + CurrentResolutionAsText();
    UISettingsPopup::OnFirstFrame();
}

void UISettingsPopupNew::SettingsTabButtonClicked(int tabButtonIndex) {
    // A click on the open tab does nothing and plays no sound.
    if (tabButtonIndex == _selectedTabIndex)
        return;
    UISFXPlayer::Instance->PlaySelect();
    SelectTab(tabButtonIndex);
}

void UISettingsPopupNew::LookAroundSensitivitySliderChange(float value) {
    _lookAroundSensitivity = value;
    LookAroundSensitivityText->Text = FormatPercent(value);
}

void UISettingsPopupNew::LookAroundSensitivityGamepadPressed(float sensitivity) {
    LookAroundSensitivitySlider->SetValue(sensitivity);
}

void UISettingsPopupNew::LookAroundYInvertClicked() {
    UISFXPlayer::Instance->PlaySelect();
    // The inversion is kept as a sign, so a click turns 1 into -1 and back.
    _lookAroundYInvert = -_lookAroundYInvert;
    ShowViewChoices();
}

void UISettingsPopupNew::Save() {
    SettingsExtraDTO& stored = GameGlobalData::SettingsExtra;
    // The extra options are stored as text: a resolution level of 2 becomes "2".
    stored.ExtraOption1 = fmt::to_string(_resolutionDecreaseLevel);
    stored.ExtraOption2 = fmt::to_string(_textureQualityDecreaseLevel);
    stored.ExtraOption3 = fmt::to_string(_lookAroundSensitivity);
    stored.ExtraOption4 = fmt::to_string(_lookAroundYInvert);
    // Must follow the lines above, since the base class passes SettingsExtra on for saving. Called
    // earlier, it would hand over the old view settings.
    UISettingsPopup::Save();
    // Reads the stored settings, so it can run only after they have been written.
    ApplyStoredViewSettings();
}

void UISettingsPopupNew::SelectTab(int index) {
    _selectedTabIndex = index;
    for (int tab = 0; tab < std::ssize(SettingsTabButtons); ++tab) {
        const UITouchKey& key = *SettingsTabButtons[tab];
        key.Face().Sprite = tab == index ? SelectedTabButtonSprite : NotSelectedTabButtonSprite;
        key.Caption().TextColor = tab == index ? SelectedTabButtonTextColor : NotSelectedTabButtonTextColor;
        // Buttons and containers are paired by index. A button without a container makes at()
        // throw; the loop does not reach surplus containers.
        SettingsTabContainers.at(tab)->SetActive(tab == index);
    }
}

// Takes the level by reference, so resolution and textures share one path. The choices are redrawn
// only when Step reports true.
void UISettingsPopupNew::StepLevel(int& level, int by) {
    if (LEVELS.Step(level, by))
        ShowViewChoices();
}

void UISettingsPopupNew::ShowViewChoices() {
    // Any value other than 1 shows the tick, not just -1.
    LookAroundYInvertTickImage->SetEnabled(_lookAroundYInvert != 1);
    ResolutionText->Text = ResolutionSettingToText(_resolutionDecreaseLevel);
    // The Higher arrow is passed first and belongs to the low end of the levels: at level 0 the
    // picture is already at its best.
    LEVELS.TintArrows(_resolutionDecreaseLevel, *HigherResolutionImage, *LowerResolutionImage);
    TextureQualityText->Text = TextureQualitySettingToText(_textureQualityDecreaseLevel);
    LEVELS.TintArrows(_textureQualityDecreaseLevel, *HigherTextureQualityImage, *LowerTextureQualityImage);
}
