#pragma once

/// The game's clocks, in seconds since launch. They move once a frame. Game time follows the time scale.
class Time {
public:
    static constexpr float PHYSICS_STEP = 0.02f;

    /// Game time. Inside a physics step it is the time of that step.
    static float Now() { return static_cast<float>(Precise()); }
    static double Precise() { return _isInPhysicsStep ? _physicsTime : _time; }

    /// Game time since the last frame; inside a physics step, the length of the step.
    static float Delta() { return _isInPhysicsStep ? PHYSICS_STEP : _delta; }

    /// Time that a pause does not stop. A very slow frame counts as a short one, as it does for game time.
    static float Unscaled() { return static_cast<float>(_unscaledTime); }
    static float UnscaledDelta() { return _unscaledDelta; }

    /// Time as it has really passed.
    static double Real() { return _realTime; }

    static int Frame() { return _frame; }

    /// 1 is normal and 0 a pause. A change shows from the next frame on.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    // For the frame loop.
    static void Reset();
    static void BeginFrame(double elapsedSeconds);
    /// Enters the next physics step that is due. False when the steps have caught up with game time.
    static bool NextPhysicsStep();

private:
    static inline double _time = 0;
    static inline double _physicsTime = 0;
    static inline double _unscaledTime = 0;
    static inline double _realTime = 0;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _scale = 1;
    static inline int _frame = 0;
    static inline bool _isInPhysicsStep = false;
};
