/*
 * Turns pointers, a named button and the cursor's action button into one pressed state. A key
 * without a button name lists itself with UIGamepadAssistant and watches in OnFrame for the action
 * button to be let go; a key with a name polls that button instead. TakesPress guards the start of
 * a press but not its release, so a press can still end while windows change.
 */
#include "ui/kit/UITouchKey.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Placement.h"
#include "state/GameGlobals.h"
#include "ui/kit/UIGamepadAssistant.h"

void UITouchKey::Describe(Fields& fields) {
    UIKey::Describe(fields);
    fields("IsDefault", IsDefault);
    fields("TapRequired", TapRequired);
    fields("onGamepadPressed", onGamepadPressed);
}

void UITouchKey::OnEnable() {
    if (IsCursorKey() && UIGamepadAssistant::Instance)
        UIGamepadAssistant::Instance->AddTouchKey(*this);
}

void UITouchKey::OnDisable() {
    // Removing a key that is not listed does nothing, so the button name need not be tested as in
    // OnEnable.
    if (UIGamepadAssistant::Instance)
        UIGamepadAssistant::Instance->RemoveTouchKey(*this);
    // A key hidden while down has to end its press here, since no later frame or pointer may reach
    // it.
    Release();
}

void UITouchKey::OnFrame() {
    if (!IsCursorKey()) {
        if (FollowNamedButton())
            onGamepadPressed.Raise();
    } else if (_gamePadButtonPressed && !Input::IsButtonHeld(UIGamepadAssistant::ACTION_BUTTON)) {
        // Also clears _gamePadButtonPressed, so the companions hear of the release once for each
        // press.
        Release();
        TellCompanions(&Component::OnPointerUp);
    }
}

void UITouchKey::OnPointerDown(const PointerEvent&) {
    if (TapRequired && TakesPress())
        Press();
}

void UITouchKey::OnPointerUp(const PointerEvent&) {
    if (TapRequired)
        Release();
}

void UITouchKey::OnPointerExit(const PointerEvent&) {
    if (!TapRequired)
        Release();
}

void UITouchKey::OnPointerEnter(const PointerEvent&) {
    if (!TapRequired && TakesPress())
        Press();
}

void UITouchKey::GamepadActionButtonPress() {
    if (!TakesPress())
        return;
    // Set before the events. If a listener hides the key, OnDisable releases it, and setting the
    // flag afterwards would mark it as held again.
    _gamePadButtonPressed = true;
    Press();
    onGamepadPressed.Raise();
    TellCompanions(&Component::OnPointerDown);
}

Image& UITouchKey::Face() const {
    return GetNode().Require<Image>();
}

Label& UITouchKey::Caption() const {
    return *Ref(GetNode().GetComponentInChildren<Label>(Search::All));
}

void UITouchKey::SetAvailable(bool isAvailable) {
    // The whole tint is replaced, alpha included, so an opacity set earlier on these graphics is
    // lost.
    for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>(Search::All)) {
        const bool isText = dynamic_cast<Label*>(graphic) != nullptr;
        const Color refused = isText ? GameGlobals::COLOR_INACTIVE_TEXT_ONLY : GameGlobals::COLOR_INACTIVE;
        graphic->Tint = isAvailable ? GameGlobals::COLOR_ACTIVE : refused;
    }
}

Area UITouchKey::WorldRect() const {
    return Placement::Of(GetNode()).ScreenBounds();
}

/// A button that shares the key's node, as a skill button does, takes the cursor's press for a finger's.
void UITouchKey::TellCompanions(void (Component::*callback)(const PointerEvent&)) {
    // No finger is involved, so the centre of the key stands in for its position.
    const PointerEvent pointer{.Position = WorldRectCenter()};
    GetNode().Notify([&](Component& component) {
        // The key has handled the press already; calling it again would press a TapRequired key
        // twice.
        if (&component != this && dynamic_cast<Pressable*>(&component))
            (component.*callback)(pointer);
    });
}
