/*
 * Press and Release keep the pressed state and raise the events, and FollowNamedButton calls them
 * by polling a button, with _gamePadButtonPressed marking a press that the gamepad holds.
 */
#include "ui/kit/UIKey.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "ui/kit/UIWindow.h"

void UIKey::Describe(Fields& fields) {
    fields("GamepadButtonName", GamepadButtonName);
    fields("onActionPressed", onActionPressed);
    fields("onActionReleased", onActionReleased);
}

void UIKey::OnDisable() {
    Pressable::OnDisable();
    _gamePadButtonPressed = false;
}

bool UIKey::TakesPress() const {
    return Interface::TakesInput(GetNode()) && !UIWindow::IsAnyInTransit();
}

void UIKey::Press() {
    // Before the event, so that a listener that hides the key leaves it released.
    _isPressed = true;
    onActionPressed.Raise();
}

// Raises the event even if the key was not down, so listeners must bear a release without a press.
void UIKey::Release() {
    _isPressed = false;
    _gamePadButtonPressed = false;
    onActionReleased.Raise();
}

bool UIKey::FollowNamedButton() {
    const bool isHeld = Input::IsButtonHeld(GamepadButtonName);
    if (_gamePadButtonPressed && !isHeld)
        Release();
    // The held state is tested, not the moment of pressing, so a button held while windows change
    // presses the key once they are done.
    if (_gamePadButtonPressed || !isHeld || !TakesPress())
        return false;
    _gamePadButtonPressed = true;
    Press();
    return true;
}
