/*
 * Trigger contacts become hits here: a contact counts only within the life time, for a targetable
 * body of another type than the source's, and once for each body until Reset.
 */
#include "combat/skills/AreaDamage.h"

#include "combat/skills/TargetableObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

void AreaDamage::Describe(Fields& fields) {
    fields("MaxLifeTime", MaxLifeTime);
}

void AreaDamage::OnTriggerEnter(Collider& collider) {
    if (MaxLifeTime > 0 && Time::Now() - _lifeTime > MaxLifeTime)
        return;
    TargetableObject* body = TargetableObject::Behind(collider);
    if (!body || !SourceTargetableObject || &body->Type() == &SourceTargetableObject->Type())
        return;
    if (std::ranges::find(_alreadyAffected, body, &Ref<TargetableObject>::Get) != _alreadyAffected.end())
        return;

    // Noted before the blow, so a second collider of the same body finds it in the list.
    _alreadyAffected.emplace_back(body);
    if (SkillEffect)
        SkillEffect->ApplyTo(*body);
    body->GetHit(AttackDetails, GetNode().Position());
}

void AreaDamage::Reset() {
    _alreadyAffected.clear();
    _lifeTime = Time::Now();
}
