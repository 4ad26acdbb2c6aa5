/*
 * Keeps a timer that sets off the "Attack" animation and deals damage to a hero who enters the
 * trap's trigger. The timer itself hurts nobody: the damage node is switched on and off by
 * handlers that are registered by name in Describe. Enabling the trap restarts the wait, and
 * disabling it switches the damage node off.
 */
#include "world/traps/Trap.h"

#include "combat/hero/Player.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "state/AdventureProgressManager.h"

namespace {

constexpr float LONGEST_RANDOM_DELAY = 2;

} // namespace

void Trap::Describe(Fields& fields) {
    fields("RotateTowardsPlayer", RotateTowardsPlayer);
    fields("AttackDelay", AttackDelay);
    fields("LoopOffset", LoopOffset);
    fields("IdleTime", IdleTime);
    fields("BaseDamage", BaseDamage);
    fields("Sound_Trigger", Sound_Trigger);
    fields("Sound_Retract", Sound_Retract);
    fields("TrapTrigger", TrapTrigger);
    fields("AnimatorObjects", AnimatorObjects);
    fields.Handler("ActivateTrigger", &Trap::ActivateTrigger);
    fields.Handler("DeactivateTrigger", &Trap::DeactivateTrigger);
    fields.Handler("PlayRetractSound", &Trap::PlayRetractSound);
}

void Trap::OnCreate() {
    _player = Scene::FindWithTag("Player");
    _audioSource = GetNode().GetComponent<AudioSource>();
}

void Trap::OnDisable() {
    // A room left in mid-strike must not be found with an unseen blow still hanging in the air.
    if (TrapTrigger)
        DeactivateTrigger();
}

void Trap::OnFirstFrame() {
    _attackDelay = AttackDelay >= 0 ? AttackDelay : Random::Range(0.0f, LONGEST_RANDOM_DELAY);
    _loopOffset = LoopOffset >= 0 ? LoopOffset : Random::Value();
    // A Reset made by OnEnable before this point gave the animators the initial offset of 0; this
    // one sends the offset chosen above.
    Reset();
}

void Trap::OnFrame() {
    Rotate();
    // With IdleTime 3, a delay of 1.5 and the last strike at 10, the next comes on the first frame
    // after 14.5.
    if (Time::Now() <= _lastStrike + IdleTime + _attackDelay)
        return;
    // A wait that began at time 0 ends without a strike and only starts the next one.
    if (_lastStrike > 0) {
        for (const Ref<Animator>& element : AnimatorObjects)
            element->SetTrigger("Attack");
    }
    _lastStrike = Time::Now();
}

void Trap::OnTriggerEnter(Collider& body) {
    if (Player* player = body.GetNode().GetComponent<Player>()) {
        // BaseDamage 2 at a calculated level of 3 deals 6.
        const int damage = BaseDamage * AdventureProgressManager::CalculatedLevel();
        player->GetHit({.Damage = damage, .IsCritical = false, .FinalDamageModifier = 1}, GetNode().Position());
    }
}

void Trap::ActivateTrigger() {
    TrapTrigger->SetActive(true);
    _audioSource->PlayOneShot(Sound_Trigger);
}

void Trap::DeactivateTrigger() {
    TrapTrigger->SetActive(false);
}

void Trap::PlayRetractSound() {
    _audioSource->PlayOneShot(Sound_Retract);
}

void Trap::Reset() {
    _lastStrike = Time::Now();
    for (const Ref<Animator>& element : AnimatorObjects)
        element->SetFloat("LoopOffset", _loopOffset);
}

void Trap::Rotate() {
    if (!RotateTowardsPlayer || !_player)
        return;
    const Vec3 direction = Normalized(Flat(_player->Position() - GetNode().Position()));
    // A hero straight above or below gives no flat direction to look along, so the trap faces
    // right instead.
    GetNode().SetRotation(LookRotation(direction == Vec3(0) ? Axis::RIGHT : direction));
}
