#include "ui/kit/UIShortcut.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "ui/kit/UITouchKey.h"

void UIShortcut::Describe(Fields& fields) {
    fields("Shortcut", Shortcut);
}

void UIShortcut::OnEnable() {
    _shownFrame = Time::Frame();
}

void UIShortcut::OnFrame() {
    // The press that brought this key on to the screen is not meant for it.
    if (Shortcut.empty() || Time::Frame() == _shownFrame || !Input::WasButtonPressed(Shortcut))
        return;
    if (!Interface::TakesInput(GetNode()))
        return;
    Input::UseUp(Shortcut);
    GetNode().Require<UITouchKey>().GamepadActionButtonPress();
}
