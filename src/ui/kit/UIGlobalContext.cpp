/*
 * A stack of saved cursor keys doubles as the count of open windows, so a null key is pushed as
 * well. While ShowPopupBackground is set, the first window stops game time and the closing of the
 * last sets it going again.
 */
#include "ui/kit/UIGlobalContext.h"

#include "engine/core/Time.h"
#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UITouchKey.h"

void UIGlobalContext::OpenPopup() {
    // Tested before the push, while the first window still sees a count of 0.
    if (ActivePopups() == 0 && ShowPopupBackground)
        Time::SetScale(0);

    UIGamepadAssistant* cursor = UIGamepadAssistant::Instance;
    _activePopupTouchKeys.emplace_back(cursor ? cursor->CurrentTouchKey() : nullptr);
    if (cursor)
        cursor->ResetCursor();
}

void UIGlobalContext::ClosePopup() {
    // The stack must not be empty, so each call needs an OpenPopup before it.
    UITouchKey* savedKey = _activePopupTouchKeys.back();
    _activePopupTouchKeys.pop_back();
    if (ActivePopups() == 0 && ShowPopupBackground)
        Time::SetScale(1);

    UIGamepadAssistant* cursor = UIGamepadAssistant::Instance;
    // The saved key may have been hidden or destroyed meanwhile; the cursor then goes to the first
    // key.
    if (cursor && savedKey && savedKey->IsRunning())
        cursor->SetCursorToTargetTouchKey(*savedKey);
    else if (cursor)
        cursor->ResetCursor();
}

void UIGlobalContext::Reset() {
    ShowPopupBackground = true;
    ActiveCanvas.clear();
    _activePopupTouchKeys.clear();
}
