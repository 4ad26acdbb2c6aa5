#pragma once

#include "combat/skills/AttackInfo.h"
#include "engine/scene/Event.h"
#include "state/GameGlobals.h"

class CharacterMover;
class EnemyAI;
class EnemyAnimationController;
class EnemyBase;
class EnemySFXPlayer;
class PathMover;
class Player;
class SkillCasterEnemy;
class SkillEffectManager;
class TargetableObject;
struct PlayerSkillEffect;

using EnemyDieEvent = Event<EnemyAI&>;
using EnemyGetHitEvent = Event<EnemyAI&>;
using EnemySkillEffectChangedEvent = Event<EnemyAI&>;

/// An enemy's brain. It patrols until it is hit or sees the hero close by, then chases and attacks him until one of
/// them dies. EnemyAI.cpp has the behaviour, and EnemyHealth.cpp the wounds, the death and its rewards.
class EnemyAI : public Component {
public:
    using DifficultyGroup = GameGlobals::EnemyDifficultyGroupDictionary;

    bool IsBoss = false;
    /// For whoever wants to know how it fights; the brain goes by AttackRange alone.
    bool IsRanged = false;
    /// Seconds between tests of sight.
    float TargetVisibleCheckFrequency = 0;
    /// Along the path.
    float AttackRange = 3;
    /// Seconds from the end of one attack to the next, and before the first.
    float AttackDelay = 5;
    float WaitAtPatrolPointDelay = 2;
    /// The share of its speed at which it patrols.
    float PatrolPace = 1;

    /// With fewer than two it stands.
    std::vector<Ref<Node>> PatrolPoints;
    Ref<Node> CurrentPatrolPoint;
    Ref<Node> PreviousPatrolPoint;

    bool IsDead = false;
    bool IsPaused = false;
    bool IsParalized = false;

    EnemyDieEvent onDie;
    /// Also when it heals.
    EnemyGetHitEvent onGetHit;
    EnemySkillEffectChangedEvent onSkillEffectChanged;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetUpEnemyParameters(std::string name, int damage, int health, float itemDropChance, DifficultyGroup group);
    int Damage() const { return _damage; }
    int MaxHealth() const { return _maxHealth; }
    int CurrentHealth() const { return _currentHealth; }
    float ItemDropChance() const { return _itemDropChance; }
    DifficultyGroup EnemyDifficultyGroup() const { return _enemyDifficultyGroup; }

    ::EnemyBase& EnemyBase() const { return *_enemyBase; }
    ::TargetableObject& TargetableObject() const { return *_targetableObject; }
    const std::vector<PlayerSkillEffect>& ActiveSkillEffects() const;
    bool IsPlayerVisible() const { return _isPlayerVisible; }
    bool IsInPatrolMode() const { return _isInPatrolMode; }
    bool IsAttacking() const { return _isAttacking; }

    void ActivateAIFightMode();
    void DeactivateAIFightMode();
    /// Fight mode, unless it is dead.
    void EngagePlayer();
    void AttackFinished();
    void GetNextPatrolPoint();

    void GetHit(const AttackInfo& attackDetails);
    void Heal(float maxHealthShare);
    /// Full health and no effects.
    void Regenerate();
    void Die();

private:
    void Step();
    void CheckPlayerVisible();
    /// These return whether it walks.
    bool Patrol();
    bool Fight();
    void AttackIfReady();
    void TurnTowards(const Vec3& point);
    void Travel(bool isWalking);
    void Pause(float seconds);
    void RanInto(Collider& other);

    void ShowDamage(int damage, bool isCritical) const;
    void GrantRewards(bool dropsLoot) const;

    Ref<Player> _player;
    Ref<PathMover> _pathMover;
    Ref<CharacterMover> _characterMover;
    Ref<EnemyAnimationController> _animationController;
    Ref<::EnemyBase> _enemyBase;
    Ref<::TargetableObject> _targetableObject;
    Ref<SkillCasterEnemy> _skillCaster;
    Ref<SkillEffectManager> _skillEffectManager;
    Ref<EnemySFXPlayer> _sfxPlayer;

    int _damage = 0;
    int _maxHealth = 0;
    int _currentHealth = 0;
    float _itemDropChance = 0;
    DifficultyGroup _enemyDifficultyGroup{};

    bool _isInPatrolMode = true;
    bool _isPlayerVisible = false;
    bool _isAttacking = false;
    float _lastAttack = 0;
    float _lastTargetVisibleCheck = 0;
    float _patrolPointReachedTime = 0;
    float _pauseEnd = 0;
    int _otherEnemyHitCount = 0;
    float _fightEndreachDistance = 0;
    Vec3 _moverColliderRest{0};
};
