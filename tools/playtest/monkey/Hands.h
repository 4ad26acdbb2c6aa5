#pragma once

#include "playtest/Driver.h"
#include "playtest/Steering.h"

#include <map>
#include <random>

namespace playtest {

/// A random player: every gesture is what a finger, a keyboard or a gamepad could do, and it prefers the keys that
/// it has pressed least, so that it goes deep.
class Hands {
public:
    /// `advance` lets the game run a number of frames.
    Hands(Driver& driver, std::uint64_t seed, std::function<void(int)> advance);

    void Gesture();
    /// Tries to leave the window or screen it is stuck on.
    void GoBack();
    /// Asks to leave the scene, and says yes.
    void Leave();

private:
    int Between(int low, int high);
    bool Chance(double share);
    Vec2 AnyPoint();
    /// A key's point, or any point when no key is reachable.
    Vec2 SomeKeyPoint();

    void TapKey();
    void TapAnywhere();
    void ManyFingers();
    void Drag();
    void Hold();
    void PressControl();
    void PushStick();
    void Roam();
    void Seek();
    void Resize();
    void Type();
    void Rest();

    Driver& _driver;
    std::mt19937_64 _random;
    std::function<void(int)> _advance;
    std::vector<std::string> _controls;
    Steering::HeldKeys _held;
    std::map<std::string, int> _pressesOfKey;
};

} // namespace playtest
