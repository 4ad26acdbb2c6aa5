#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pressable.h"

/// What touch keys and cooldown keys share: two events, and a named button that holds the key down.
class UIKey : public Pressable {
public:
    std::string GamepadButtonName;
    Event<> onActionPressed;
    Event<> onActionReleased;

    void Describe(Fields& fields) override;
    void OnDisable() override;

protected:
    /// False while windows or scenes change, so that two fingers in one frame do not act twice.
    bool TakesPress() const;

    void Press();
    void Release();
    /// True in the frame in which the button presses the key.
    bool FollowNamedButton();

    bool _gamePadButtonPressed = false;
};
