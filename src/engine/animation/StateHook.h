#pragma once

#include "engine/scene/Component.h"

/// How far a state of an animator has got.
struct StateInfo {
    float Length = 0;         ///< Seconds, at the speed it plays at.
    float NormalizedTime = 0; ///< 1 when its clip has played through once. It goes on counting.
};

/// A component beside an Animator that hears of the states which name its class as their `hook`.
class StateHook : public Component {
public:
    virtual void OnStateEnter(const StateInfo&) {}
    virtual void OnStateUpdate(const StateInfo&) {}
    virtual void OnStateExit(const StateInfo&) {}
};
