/*
 * Builds a skill effect from its template and carries it out on a victim: steals pay the hero at
 * once, and the other kinds go to the victim's SkillEffectManager.
 */
#include "combat/skills/PlayerSkillEffect.h"

#include "combat/enemy/SkillEffectManager.h"
#include "combat/hero/Player.h"
#include "combat/pool/ParticleEffect.h"
#include "combat/skills/TargetableObject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"
#include "state/GameGlobalData.h"

void PlayerSkillEffectTemplate::Describe(Fields& fields) {
    fields("EffectType", EffectType);
    fields("Icon", Icon);
    fields("ParticleEffect", ParticleEffect);
}

// Copies only the kind and the look; Chance, Damage and the other numbers stay 0 until the caller
// fills them in.
PlayerSkillEffect PlayerSkillEffectTemplate::CreateNewSkillEffect() const {
    return {EffectType, Icon, ParticleEffect};
}

void PlayerSkillEffect::ApplyTo(const TargetableObject& body) const {
    // The steals need the manager too, though they do not use it: a body without one gives the
    // hero nothing.
    SkillEffectManager* manager = body.GetNode().GetComponent<SkillEffectManager>();
    if (!manager)
        return;

    using enum GameGlobals::SkillEffectTypes;
    const auto share = [](float percent, int amount) { return RoundToInt(percent * static_cast<float>(amount)); };
    switch (EffectType) {
    case None: break;
    // With LifeStealPercent 0.1 and Damage 50 the hero gains 5.
    case LifeSteal: Player::RegenerateHealth(share(LifeStealPercent, Damage)); break;
    case ManaSteal: Player::RegenerateMana(share(ManaStealPercent, GameGlobalData::CurrentCharacter.MaxMana())); break;
    case LifeAndManaSteal:
        Player::RegenerateHealth(share(LifeStealPercent, Damage));
        Player::RegenerateMana(share(ManaStealPercent, Damage));
        break;
    default: manager->ApplyEffect(*this);
    }
}
