#pragma once

#include "engine/scene/Event.h"

/// Hands the events of a trap's animation on to whatever content binds to them.
class TrapElementAnimationEvents : public Component {
public:
    Event<> onDamageStart;
    Event<> onDamageEnd;
    Event<> onRetract;

    void Describe(Fields& fields) override;

    void DamageStart() { onDamageStart.Raise(); }
    void DamageEnd() { onDamageEnd.Raise(); }
    void Retract() { onRetract.Raise(); }
};
