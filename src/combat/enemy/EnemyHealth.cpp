/*
 * Carries an enemy from its first wound to its rewards. GetHit lowers the health and leads either
 * into fight mode or to Die, which pays the hero, shuts the body down and then tells the
 * listeners. The rewards depend on the difficulty group and the adventure's level. IsDead closes
 * the path: once it is set, further hits are ignored.
 */
#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyAnimationController.h"
#include "combat/enemy/EnemyBase.h"
#include "combat/enemy/SkillEffectManager.h"
#include "combat/hero/Player.h"
#include "combat/pool/ObjectPooler.h"
#include "combat/pool/WorldText.h"
#include "combat/skills/EffectsPlayers.h"
#include "combat/skills/TargetableObject.h"
#include "engine/navigation/PathMover.h"
#include "engine/ui/SceneLabel.h"
#include "props/LootContainer.h"
#include "services/AssetManager.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"

namespace {

constexpr float NUMBER_SCATTER = 0.1f;
constexpr Color PLAIN_NUMBER{1, 1, 1, 1};
constexpr Color CRITICAL_NUMBER{1, 0, 0, 1};

/// What a kill is worth.
struct Bounty {
    int ExperienceStep;
    int Items;
    bool CanDropRare;
};

Bounty BountyOf(EnemyAI::DifficultyGroup group) {
    using enum GameGlobals::EnemyDifficultyGroupDictionary;
    switch (group) {
    case Medium: return {1, 1, false};
    case Hard: return {2, 2, false};
    case Elite: return {3, 3, true};
    case Boss: return {4, 4, true};
    // Groups not named above add no experience step, yet still leave one common item when loot
    // drops.
    default: return {0, 1, false};
    }
}

} // namespace

void EnemyAI::SetUpEnemyParameters(std::string name, int damage, int health, float itemDropChance,
                                   DifficultyGroup group) {
    _enemyBase->EnemyName = std::move(name);
    _damage = damage;
    // Starts at full health.
    _maxHealth = _currentHealth = health;
    _itemDropChance = itemDropChance;
    _enemyDifficultyGroup = group;
}

void EnemyAI::GetHit(const AttackInfo& attackDetails) {
    if (IsDead)
        return;
    // A damage of 40 with a modifier of 1.5 takes 60.
    const int damage = RoundToInt(static_cast<float>(attackDetails.Damage) * attackDetails.FinalDamageModifier);
    // Widened to 64 bits so that the subtraction cannot overflow. The result may fall below zero:
    // 30 health less 50 damage leaves -20, which counts as dead.
    _currentHealth = Saturate(std::int64_t{_currentHealth} - damage);
    _animationController->AnimateGetHit();
    _enemyBase->FlashHit();
    if (GameGlobalData::SettingsExtra.ShowDamage)
        ShowDamage(damage, attackDetails.IsCritical);
    _sfxPlayer->PlayGetHit();
    // Must come before Die, which removes these listeners; they would otherwise miss the killing
    // blow. They may therefore see a health of zero or less.
    onGetHit.Raise(*this);
    if (_currentHealth <= 0)
        Die();
    else
        ActivateAIFightMode();
}

void EnemyAI::ShowDamage(int damage, bool isCritical) const {
    Vec3 place = _targetableObject->AttackTargetPoint->Position();
    for (int axis = 0; axis < Vec3::length(); ++axis)
        place[axis] += Random::Range(-NUMBER_SCATTER, NUMBER_SCATTER);
    // The label comes from a pool and may have been shown before, so place, text and tint are all
    // set anew before it is reset and activated.
    WorldText& number = Ref(ObjectPooler::Find())->GetWorldTextObject();
    number.GetNode().SetPosition(place);
    number.TextMesh->Text = FormatNumber(damage, "#,0");
    number.TextMesh->Tint = isCritical ? CRITICAL_NUMBER : PLAIN_NUMBER;
    number.Reset();
    number.GetNode().SetActive(true);
}

void EnemyAI::Heal(float maxHealthShare) {
    // With 180 of 200 health, a share of 0.25 adds 50 and makes 230, which the clamp cuts to 200.
    const int healed =
        Saturate(std::int64_t{_currentHealth} + RoundToInt(static_cast<float>(_maxHealth) * maxHealthShare));
    _currentHealth = std::clamp(healed, 0, _maxHealth);
    // Healing uses the same event as a wound, so a listener should read the health and not assume
    // a loss.
    onGetHit.Raise(*this);
}

void EnemyAI::Regenerate() {
    _currentHealth = _maxHealth;
    _skillEffectManager->ResetEffects();
}

void EnemyAI::Die() {
    const bool dropsLoot = Random::Value() <= _itemDropChance;
    _sfxPlayer->PlayDie();
    // A reward that fails must not leave it standing without health.
    Guarded([&] { GrantRewards(dropsLoot); });

    _animationController->AnimateDie();
    _animationController->AnimateMovement(0);
    _animationController->AnimateChasing(false);
    _animationController->AnimateFighting(false);
    _enemyBase->DisableEnemy();
    _pathMover->SetEnabled(false);
    _targetableObject->IsTargetable = false;
    // Set before onDie is raised, so that listeners already find the enemy dead, out of the way
    // and no longer targetable.
    IsDead = true;
    if (_player)
        _player->RemoveTargetableEnemy(*this);

    onDie.Raise(*this);
    // Cleared after the last raise, so that those who listened until now are not called by a dead
    // enemy.
    onDie.RemoveAllListeners();
    onGetHit.RemoveAllListeners();
    onSkillEffectChanged.RemoveAllListeners();
}

void EnemyAI::GrantRewards(bool dropsLoot) const {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const Bounty bounty = BountyOf(_enemyDifficultyGroup);
    const int level = AdventureProgressManager::CalculatedLevel();
    // The step is added to the base before the level multiplies both. If the base were 2, a Hard
    // enemy at level 5 would be worth 5 * (2 + 2) = 20, which is then raised to the scale and
    // rounded.
    const double worth = static_cast<double>(level) * (bounty.ExperienceStep + GameGlobals::ENEMY_EXP_BASE);
    hero.GainExp(RoundToInt(std::pow(worth, GameGlobals::ENEMY_EXP_SCALE)));

    // Arena kills do not advance a hunt. The quest's data is read after the test that a hunt is
    // active, and the name has to match exactly.
    if (!AdventureProgressManager::IsInArena && hero.IsTheHuntQuestActive() &&
        hero.CurrentQuestData->EnemyName == _enemyBase->EnemyName)
        hero.QuestProgress(1);

    if (!dropsLoot)
        return;
    // Hung under the enemy's parent and not under the enemy, so the loot does not share the fate
    // of the body.
    Node& drop = AssetManager::Instance->LootContainers[0].Instantiate(GetNode().Position(), FromEuler(Vec3(0)),
                                                                       GetNode().Parent());
    LootContainer& loot = drop.Require<LootContainer>();
    loot.GenerateItems(bounty.Items, level, bounty.CanDropRare);
    loot.GenerateResourcesEnemy(_enemyDifficultyGroup, AdventureProgressManager::CurrentArea);
    // A roll that found nothing to give leaves nothing behind, rather than a sack that opens on nothing.
    if (loot.CurrentCapacity() == 0)
        drop.DestroyNow();
}
