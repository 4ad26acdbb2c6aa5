/*
 * Moves the shared clocks once a frame, then advances physics in fixed steps until it has caught
 * up with game time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace {

/// A frame that loads a level must not throw everything in it forward.
constexpr double LONGEST_FRAME = 0.1;

} // namespace

void Time::Reset() {
    _time = _physicsTime = _unscaledTime = _realTime = 0;
    _delta = _unscaledDelta = 0;
    _scale = 1;
    _frame = 0;
    _isInPhysicsStep = false;
}

void Time::BeginFrame(double elapsedSeconds) {
    _unscaledDelta = static_cast<float>(std::min(elapsedSeconds, LONGEST_FRAME));
    _delta = _unscaledDelta * _scale;
    _realTime += elapsedSeconds;
    _unscaledTime += _unscaledDelta;
    _time += _delta;
    ++_frame;
}

bool Time::NextPhysicsStep() {
    // Call until false, which also returns Now and Delta to frame time. Game time 0.05 gives steps
    // at 0.02 and 0.04.
    _isInPhysicsStep = _scale > 0 && _physicsTime + PHYSICS_STEP <= _time;
    if (_isInPhysicsStep)
        _physicsTime += PHYSICS_STEP;
    return _isInPhysicsStep;
}
