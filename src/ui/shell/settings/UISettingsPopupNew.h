/*
 * Declares the popup's view choices as plain members that stay private until Save writes them. The
 * two levels count downwards in quality, so the Lower handlers add 1 and the Higher handlers
 * subtract 1, all through StepLevel.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "ui/shell/settings/UISettingsPopup.h"

class UITouchKey;

/// The settings window: the basic settings, and those of looking around and of the picture, on tabs.
class UISettingsPopupNew : public UISettingsPopup {
public:
    // Index for index.
    std::vector<Ref<UITouchKey>> SettingsTabButtons;
    // Needs at least as many entries as there are tab buttons, because SelectTab looks up a
    // container for each button.
    std::vector<Ref<Node>> SettingsTabContainers;
    Asset<Sprite> SelectedTabButtonSprite;
    Asset<Sprite> NotSelectedTabButtonSprite;
    Color SelectedTabButtonTextColor{1};
    Color NotSelectedTabButtonTextColor{1};

    Ref<Slider> LookAroundSensitivitySlider;
    Ref<Label> LookAroundSensitivityText;
    Ref<Image> LookAroundYInvertTickImage;

    Ref<Label> ResolutionText;
    Ref<Image> LowerResolutionImage;
    Ref<Image> HigherResolutionImage;
    Ref<Label> TextureQualityText;
    Ref<Image> LowerTextureQualityImage;
    Ref<Image> HigherTextureQualityImage;
    Ref<Label> CurrentResolutionText;

    // Empty for a level that there is not.
    static std::string ResolutionSettingToText(int resolution);
    static std::string TextureQualitySettingToText(int textureQuality);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void SettingsTabButtonClicked(int tabButtonIndex);
    void LookAroundSensitivitySliderChange(float value);
    void LookAroundSensitivityGamepadPressed(float sensitivity);
    void LookAroundYInvertClicked();
    // From level 0, shown as "100%", one step leads to level 1, shown as "75%".
    void LowerResolutionClicked() { StepLevel(_resolutionDecreaseLevel, 1); }
    void HigherResolutionClicked() { StepLevel(_resolutionDecreaseLevel, -1); }
    void LowerTextureQualityClicked() { StepLevel(_textureQualityDecreaseLevel, 1); }
    void HigherTextureQualityClicked() { StepLevel(_textureQualityDecreaseLevel, -1); }

protected:
    // Reached through the base class's ApplyClicked, so this class needs no Apply handler of its
    // own.
    void Save() override;

private:
    void SelectTab(int index);
    void StepLevel(int& level, int by);
    void ShowViewChoices();

    int _selectedTabIndex = 0;
    // 0 is full resolution and 2 the lowest.
    int _resolutionDecreaseLevel = 0;
    int _textureQualityDecreaseLevel = 0;
    float _lookAroundSensitivity = 1;
    // A sign, not a flag: 1 is the normal direction, and each click negates it.
    int _lookAroundYInvert = 1;
};
