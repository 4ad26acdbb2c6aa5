/*
 * Carries the saved view settings into the running game and describes the current screen. The
 * look-around values are copied into globals, so changing the stored ones needs another call.
 */
#include "ui/shell/settings/StoredSettings.h"

#include "engine/platform/Screen.h"
#include "state/GameGlobalData.h"

void ApplyStoredViewSettings() {
    GameGlobalData::SetResolution();
    GameGlobalData::SetTextureQuality();
    GameGlobalData::LookAroundSensitivity = GameGlobalData::SettingsExtra.LookAroundSensitivity();
    GameGlobalData::LookAroundYInvert = GameGlobalData::SettingsExtra.LookAroundYInvert();
}

std::string CurrentResolutionAsText() {
    return fmt::format("{} x {} @ {}Hz", Screen::Resolution().x, Screen::Resolution().y, Screen::TargetFrameRate());
}
