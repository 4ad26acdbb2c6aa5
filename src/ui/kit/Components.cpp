/*
 * Adds the kit's component types to the registry that the caller passes in, grouped by kind:
 * dialogs, buttons and touch input, canvas and gamepad, animation and messages, adverts.
 */
#include "ui/kit/Components.h"

#include "ui/kit/LocalAdvertService.h"
#include "ui/kit/PlainDialogs.h"
#include "ui/kit/SelectionButton.h"
#include "ui/kit/UIAdsManager.h"
#include "ui/kit/UIAnimators.h"
#include "ui/kit/UICanvas.h"
#include "ui/kit/UIFader.h"
#include "ui/kit/UIFillImage.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UIGamepadScreen.h"
#include "ui/kit/UIMainMessage.h"
#include "ui/kit/UIShortcut.h"
#include "ui/kit/UISimpleButton.h"
#include "ui/kit/UITouchAction.h"
#include "ui/kit/UITouchKey.h"
#include "ui/kit/UIYesNoPopup.h"

// A new component needs its header included above and a place in one of these lists.
void RegisterKitComponents(ComponentRegistry& registry) {
    // PlainDialog, the common base of two of these, is not registered itself.
    registry.Add<InfoDialogWindow, UIYesNoPopup, YesNoWindow>();
    registry.Add<SelectionButton, UIShortcut, UISimpleButton, UITouchAction, UITouchKey>();
    registry.Add<UICanvas, UIGamepadAssistant, UIGamepadScreen>();
    registry.Add<UIElementAnimator, UIFader, UIFillImage, UIMainMessage, UITextAnimator>();
    registry.Add<LocalAdvertService, UIAdsManager>();
}
