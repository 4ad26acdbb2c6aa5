/*
 * Finds one key on or below the node at creation, lists it for the gamepad cursor on enable if it
 * has no button name, and unlists it on disable.
 */
#include "ui/kit/UICanvas.h"

#include "ui/kit/UIGamepadAssistant.h"
#include "ui/kit/UITouchKey.h"

void UICanvas::OnCreate() {
    _touchKey = GetNode().GetComponentInChildren<UITouchKey>(Search::All);
}

void UICanvas::OnEnable() {
    if (_touchKey && _touchKey->IsCursorKey() && UIGamepadAssistant::Instance)
        UIGamepadAssistant::Instance->AddTouchKey(*_touchKey);
}

void UICanvas::OnDisable() {
    if (_touchKey && UIGamepadAssistant::Instance)
        UIGamepadAssistant::Instance->RemoveTouchKey(*_touchKey);
}
