#pragma once

#include "engine/scene/Lasting.h"

class UITouchKey;

/// The gamepad cursor: the d-pad moves it from key to key, and the action button presses the key under it.
class UIGamepadAssistant : public Lasting<UIGamepadAssistant> {
public:
    enum class CursorDirections { None, Left, Righ, Up, Down };

    static constexpr std::string_view ACTION_BUTTON = "UIActionButton";
    static constexpr std::string_view ATTACK_BUTTON = "AttackButton";

    /// A game scene with no window open, where the attack button is not the cursor's.
    bool IsMainGameScreen = false;

    void OnFrame() override;
    void OnAfterFrame() override;

    void AddTouchKey(UITouchKey& key);
    void RemoveTouchKey(UITouchKey& key);
    const std::vector<Ref<UITouchKey>>& TouchKeys() const { return _touchKeys; }
    void DebugUIElements() const;

    bool GamepadUsed() const { return _gamepadUsed; }
    /// The key that the cursor was last put on.
    UITouchKey* CurrentTouchKey() const { return _currentTouchKey; }
    UITouchKey* GetTouchKeyUnderCursor() const;

    void ResetCursor() { SetCursorToFirstTouchKey(); }
    void SetCursorToFirstTouchKey();
    void SetCursorToTargetTouchKey(UITouchKey& key);
    /// One step. The first only shows the cursor.
    void SetCursorPosition(CursorDirections direction);

    /// The left-most and then top-most of the default keys, or else of all.
    UITouchKey* FirstTouchKey() const;
    /// Where a step from that key, or from that point when there is none, would lead.
    UITouchKey* NextTouchKey(const UITouchKey* origin, const Vec2& point, CursorDirections direction) const;
    static UITouchKey* RaycastTouchKey(const UITouchKey* origin, const Vec2& point, const Vec2& direction);

private:
    void FollowDirectionPad();
    void FollowActionButtons();
    /// True when it was hidden.
    bool RevealCursor();
    UITouchKey* NearestBySides(const UITouchKey* origin, const Vec2& point, const Vec2& direction) const;

    std::vector<Ref<UITouchKey>> _touchKeys;
    Ref<UITouchKey> _currentTouchKey;
    float _lastCursorPress = 0;
    bool _gamepadUsed = false;
};
