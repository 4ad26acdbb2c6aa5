/*
 * Adds the shell's component types to the registry it is given, in groups by use, and then passes
 * the same registry on to the HUD's own registration. One call therefore covers both sets, and the
 * registry is the only state involved.
 */
#include "ui/shell/Components.h"

#include "ui/shell/developer/FPSCounterLabel.h"
#include "ui/shell/developer/IconCreator.h"
#include "ui/shell/developer/TestBaker.h"
#include "ui/shell/developer/UIDebugInfoDisplay.h"
#include "ui/shell/developer/UIDeveloperScreen.h"
#include "ui/shell/front/InitialGameSetup.h"
#include "ui/shell/front/SceneLoader.h"
#include "ui/shell/front/UIAdventureDungeonPanel.h"
#include "ui/shell/front/UIArenaPanel.h"
#include "ui/shell/front/UIArenaPickerPopup.h"
#include "ui/shell/front/UIArenaRewardPopup.h"
#include "ui/shell/front/UIChooseCharacterButton.h"
#include "ui/shell/front/UIDungeonPickerPopup.h"
#include "ui/shell/front/UIEndScreen.h"
#include "ui/shell/front/UIInitialScreen.h"
#include "ui/shell/front/UILevelPickerPopup.h"
#include "ui/shell/front/UINewCharacterPopup.h"
#include "ui/shell/front/UIPortraitButton.h"
#include "ui/shell/front/UIPortraitPickerPopup.h"
#include "ui/shell/front/UIStartScreen.h"
#include "ui/shell/hud/Components.h"
#include "ui/shell/settings/SettingsWindow.h"
#include "ui/shell/settings/UIControlSettingButton.h"
#include "ui/shell/settings/UISettingsPopup.h"
#include "ui/shell/settings/UISettingsPopupNew.h"

// The types are template arguments, so a new component of the shell needs both its header above
// and its name in one of these lists.
void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<InitialGameSetup, SceneLoader, UIEndScreen, UIInitialScreen, UIDeveloperScreen>();
    registry
        .Add<UIChooseCharacterButton, UINewCharacterPopup, UIPortraitButton, UIPortraitPickerPopup, UIStartScreen>();
    registry.Add<UIAdventureDungeonPanel, UIArenaPanel, UIArenaPickerPopup, UIArenaRewardPopup, UIDungeonPickerPopup,
                 UILevelPickerPopup>();
    registry.Add<SettingsWindow, UIControlSettingButton, UISettingsPopup, UISettingsPopupNew>();
    registry.Add<FPSCounterLabel, IconCreator, TestBaker, UIDebugInfoDisplay>();
    // HUD types are listed in that function, so they don't belong in the lists above.
    RegisterHudComponents(registry);
}
