/*
 * Registers the three events for content to bind, and the three handlers by which an animation can
 * raise them by name.
 */
#include "world/traps/TrapElementAnimationEvents.h"

#include "engine/scene/Fields.h"

void TrapElementAnimationEvents::Describe(Fields& fields) {
    fields("onDamageStart", onDamageStart);
    fields("onDamageEnd", onDamageEnd);
    fields("onRetract", onRetract);
    fields.Handler("DamageStart", &TrapElementAnimationEvents::DamageStart);
    fields.Handler("DamageEnd", &TrapElementAnimationEvents::DamageEnd);
    fields.Handler("Retract", &TrapElementAnimationEvents::Retract);
}
