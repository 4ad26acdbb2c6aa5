#pragma once

#include "engine/ui/Area.h"
#include "ui/kit/UIKey.h"

class Image;
class Label;

/// The key of every window and of the HUD. Fingers press it, and so does either its named button or the gamepad cursor.
class UITouchKey : public UIKey {
public:
    /// The cursor prefers it when it is reset.
    bool IsDefault = false;
    /// Pressed from a finger's down to its up. Otherwise pressed for as long as a finger is over it.
    bool TapRequired = false;
    Event<> onGamepadPressed;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;

    /// The cursor's press. It lasts while "UIActionButton" is held.
    void GamepadActionButtonPress();
    bool IsCursorKey() const { return GamepadButtonName.empty(); }

    /// The image on its node, and the first label on or below it.
    Image& Face() const;
    Label& Caption() const;
    /// Draws all that is on and below it as available or as refused. It takes presses either way.
    void SetAvailable(bool isAvailable);

    // In screen pixels.
    Area WorldRect() const;
    Vec2 WorldRectCenter() const { return WorldRect().Center(); }
    Vec2 LeftSideCenterPoint() const { return SideCenterPoint({-1, 0}); }
    Vec2 RightSideCenterPoint() const { return SideCenterPoint({1, 0}); }
    Vec2 TopSideCenterPoint() const { return SideCenterPoint({0, 1}); }
    Vec2 BottomSideCenterPoint() const { return SideCenterPoint({0, -1}); }
    Vec2 SideCenterPoint(const Vec2& direction) const { return WorldRect().At((direction + 1.0f) / 2.0f); }

private:
    void TellCompanions(void (Component::*callback)(const PointerEvent&));
};
