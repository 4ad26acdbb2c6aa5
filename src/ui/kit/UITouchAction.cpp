/*
 * Counts a cooldown in game time and shows it by the position of a mask, while presses come from
 * pointers or the named button. A running cooldown does not hold back a press, so a listener that
 * cares must check CooldownProgress.
 */
#include "ui/kit/UITouchAction.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"

void UITouchAction::Describe(Fields& fields) {
    UIKey::Describe(fields);
    fields("ActionImage", ActionImage);
    fields("ActionImageDefaultSprite", ActionImageDefaultSprite);
    fields("CooldownMask", CooldownMask);
}

void UITouchAction::OnFrame() {
    if (_timer < _cooldownTime) {
        // Held to the cooldown time, so that progress ends at exactly 1 and the counting stops.
        _timer = std::min(_cooldownTime, _timer + Time::Delta());
        PlaceMask();
    }
    if (!GamepadButtonName.empty())
        FollowNamedButton();
}

void UITouchAction::OnPointerDown(const PointerEvent&) {
    if (TakesPress())
        Press();
}

void UITouchAction::Reset() {
    // Equal values above zero mean ready, with nothing left to count.
    _timer = _cooldownTime = 1;
    PlaceMask();
}

void UITouchAction::StartCooldown(float cooldownTime) {
    if (!IsRunning())
        return;
    _timer = 0;
    _cooldownTime = cooldownTime;
    PlaceMask();
}

void UITouchAction::SetActionImageSprite(const Asset<Sprite>& sprite) {
    ActionImage->Sprite = sprite ? sprite : ActionImageDefaultSprite;
}

void UITouchAction::PlaceMask() {
    Node& mask = CooldownMask->GetNode();
    // For a mask 80 high, 1 s into a cooldown of 4 s, progress is 0.25 and y is 20.
    mask.SetLocalPosition({0, Placement::Of(mask).Size.y * CooldownProgress(), 0});
}
