/*
 * Answers questions about the fight from the current state of the hero, the enemy and the HUD.
 * Nothing here presses a key: potion keys go into the caller's set and the skill key is returned,
 * so the caller must do the pressing. Health and mana are read afresh on each call.
 */
#include "playtest/campaign/Foes.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/hero/Player.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "combat/skills/SkillTemplate.h"
#include "engine/scene/Scene.h"
#include "state/GameGlobalData.h"
#include "ui/shell/hud/UISkillBar.h"

namespace playtest {

namespace {

/// Whether the skill strikes the ground where the enemy stands, and so every enemy beside it too.
bool IsAreaSkill(const SkillTemplate& skill) {
    return skill.SkillType == GameGlobals::SkillTypes::RangedImmidiate && skill.IsRangedImmidiateGroundEffect;
}

} // namespace

bool IsStraightShot(const EnemyAI& foe) {
    const auto* caster = foe.GetNode().GetComponent<SkillCasterEnemy>();
    // An enemy without a skill caster gets an empty template, which makes the answer false; the
    // const reference keeps that temporary alive until the return.
    const Template<SkillTemplate>& shot = caster ? caster->CurrentSkillTemplate : Template<SkillTemplate>();
    return shot && shot->SkillType == GameGlobals::SkillTypes::RangedProjectile &&
           shot->ProjectileMovingPattern != GameGlobals::ProjectileMovementPatterns::Homing;
}

bool IsHurt() {
    const CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
    // The comparison is strict: with a maximum of 200, the hero is hurt at 99 but not at 100.
    return record.CurrentHealth() < DRINKING_SHARE * static_cast<float>(record.MaxHealth());
}

void AddDrinkingKeys(std::set<std::string>& keys) {
    const CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
    if (IsHurt())
        keys.insert("Q");
    if (record.CurrentMana() < DRINKING_SHARE * static_cast<float>(record.MaxMana()))
        keys.insert("E");
}

std::optional<std::string> BestSkillKey(const Player& hero, int crowd) {
    const std::vector<UISkillBar*> bars = Scene::FindAll<UISkillBar>();
    if (bars.empty())
        return std::nullopt;
    const std::vector<UISkillButton*> buttons = bars.front()->AllButtons();
    const int mana = GameGlobalData::CurrentCharacter.CurrentMana();
    std::size_t best = 0;
    float bestMultiplier = 0;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const UISkillButton& button = *buttons[index];
        if (!button.Skill || !button.SkillTemplate || !button.IsSelectable)
            continue;
        // The first button counts as payable whatever the mana, so it remains a choice when the
        // others cost too much.
        const bool canPay = index == 0 || button.Skill->CalculateManaCost() <= mana;
        // With a crowd of 3, an area skill of multiplier 1.2 scores 3.6 and beats a single-target
        // skill of 2.5; with a crowd of 1 it loses.
        const float multiplier = button.Skill->CalculateDamageMultiplier() *
                                 static_cast<float>(IsAreaSkill(*button.SkillTemplate) ? crowd : 1);
        // On a tie the earlier button stays, as only a strictly higher score replaces it.
        if (canPay && multiplier > bestMultiplier) {
            best = index;
            bestMultiplier = multiplier;
        }
    }
    // An empty result here means that no key press is needed, as pressing would choose the same
    // skill again.
    if (hero.SkillCaster().CurrentSkillTemplate == buttons[best]->SkillTemplate)
        return std::nullopt;
    return std::to_string(best + 1);
}

} // namespace playtest
