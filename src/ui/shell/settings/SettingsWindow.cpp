/*
 * Shows the native and current resolution and lets a slider pick a share of it. The slider only
 * stores its value and updates the text; the screen is changed when the window closes.
 */
#include "ui/shell/settings/SettingsWindow.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "state/GameGlobals.h"
#include "ui/kit/FormatPercent.h"
#include "ui/shell/settings/StoredSettings.h"

#include <fmt/format.h>

void SettingsWindow::Describe(Fields& fields) {
    InfoDialogWindow::Describe(fields);
    fields("ResolutionPercentText", ResolutionPercentText);
    fields.Handler("ResolutionSliderChange", &SettingsWindow::ResolutionSliderChange);
}

void SettingsWindow::OnFirstFrame() {
    InfoDialogWindow::OnFirstFrame();
    WindowText->Text =
        fmt::format("Native resolution = {} x {}\nCurrent resolution = {}", GameGlobals::NativeResolution.x,
                    GameGlobals::NativeResolution.y, CurrentResolutionAsText());
}

void SettingsWindow::ResolutionSliderChange(float value) {
    _resolutionModifier = value;
    ResolutionPercentText->Text = FormatPercent(value);
}

void SettingsWindow::CloseWindow() {
    // If no slider change has come in, the modifier is still 1, and that is the share applied
    // here.
    Screen::SetResolutionShare(_resolutionModifier);
    InfoDialogWindow::CloseWindow();
}
