/*
 * Runs the enemy's decisions once a frame: end a pause that is over, refresh the sight of the
 * hero, then patrol or fight. Either mode answers whether the enemy walks, and Travel turns that
 * answer into the path mover's throttle and the animation's speed. The mode flag, the path mover's
 * target and its stopping distance belong together, so they are switched in ActivateAIFightMode
 * and DeactivateAIFightMode. An attack begun here lasts until AttackFinished is called or fight
 * mode ends.
 */
#include "combat/enemy/EnemyAI.h"

#include "combat/enemy/EnemyAnimationController.h"
#include "combat/enemy/EnemyBase.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/enemy/SkillEffectManager.h"
#include "combat/hero/Player.h"
#include "combat/skills/EffectsPlayers.h"
#include "combat/skills/TargetableObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathMover.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "state/GameGlobalData.h"

namespace {

constexpr float SIGHT_DISTANCE = 20;
constexpr float SIGHT_RADIUS = 0.1f;
// The share of the remaining turn made per second. At 60 frames a second one frame covers 5/60,
// about 8 percent, so a turn slows as it nears its end.
constexpr float TURN_RATE = 5;

constexpr float SHORTEST_FIRST_PAUSE = 0.2f;
constexpr float LONGEST_FIRST_PAUSE = 0.5f;
/// After running into other enemies this often, it lets them by for a moment.
constexpr int JOSTLES_BORNE = 120;
constexpr float SHORTEST_JOSTLE_PAUSE = 0.5f;
constexpr float LONGEST_JOSTLE_PAUSE = 1;

} // namespace

void EnemyAI::Describe(Fields& fields) {
    fields("IsBoss", IsBoss);
    fields("IsRanged", IsRanged);
    fields("TargetVisibleCheckFrequency", TargetVisibleCheckFrequency);
    fields("AttackRange", AttackRange);
    fields("AttackDelay", AttackDelay);
    fields("WaitAtPatrolPointDelay", WaitAtPatrolPointDelay);
    fields("PatrolPace", PatrolPace);
    fields.Handler("Step", &EnemyAI::Step);
}

void EnemyAI::OnCreate() {
    const Node& node = GetNode();
    _pathMover = node.Require<PathMover>();
    _characterMover = node.Require<CharacterMover>();
    _animationController = node.Require<EnemyAnimationController>();
    _enemyBase = node.Require<::EnemyBase>();
    _targetableObject = node.Require<::TargetableObject>();
    _skillCaster = node.Require<SkillCasterEnemy>();
    _skillEffectManager = node.Require<SkillEffectManager>();
    _sfxPlayer = node.Require<EnemySFXPlayer>();
    _player = Player::Find();
    if (_player)
        _skillCaster->Target = _player->TargetableObject();

    // Counting from now delays the first sight test by its interval and the first walk by the
    // patrol wait.
    _lastTargetVisibleCheck = _patrolPointReachedTime = Time::Now();
    // It starts on patrol, where it must walk right up to each point.
    _fightEndreachDistance = std::exchange(_pathMover->StoppingDistance, 0.0f);
    // Travel scales this offset, so the original has to be kept.
    _moverColliderRest = _enemyBase->PathMoverCollider->LocalPosition();

    _skillEffectManager->onActiveEffectsChanged.AddListener(this, [this] { onSkillEffectChanged.Raise(*this); });
    _characterMover->onHit.AddListener(this, &EnemyAI::RanInto);
}

void EnemyAI::OnFirstFrame() {
    _pathMover->SetEnabled(!IsDead);
    if (_isInPatrolMode)
        GetNextPatrolPoint();
    Pause(Random::Range(SHORTEST_FIRST_PAUSE, LONGEST_FIRST_PAUSE));
}

void EnemyAI::OnFrame() {
    if (IsDead)
        return;
    if (IsPaused && Time::Now() > _pauseEnd) {
        // The count starts afresh, or the next brush with another enemy would bring on a new pause
        // at once.
        _otherEnemyHitCount = 0;
        IsPaused = false;
    }
    CheckPlayerVisible();
    _animationController->AnimateChasing(!_isInPatrolMode);
    Travel(_isInPatrolMode ? Patrol() : Fight());
}

const std::vector<PlayerSkillEffect>& EnemyAI::ActiveSkillEffects() const {
    return _skillEffectManager->ActiveSkillEffects;
}

void EnemyAI::ActivateAIFightMode() {
    // GetHit calls this for each wound that does not kill. Without the early return, each would
    // restart the attack delay and replay the engage sound.
    if (!std::exchange(_isInPatrolMode, false))
        return;
    _pathMover->StoppingDistance = _fightEndreachDistance;
    _pathMover->SetTarget(&_player->GetNode());
    // Stamps the time, so the first attack comes a full AttackDelay after the fight begins.
    AttackFinished();
    _sfxPlayer->PlayEngage();
}

void EnemyAI::DeactivateAIFightMode() {
    _isInPatrolMode = true;
    _isAttacking = false;
    _pathMover->StoppingDistance = 0;
    // Fight may have stopped the mover for an attack, and Patrol does not release it.
    _pathMover->CanMove = true;
    _animationController->AnimateFighting(false);
    GetNextPatrolPoint();
}

void EnemyAI::EngagePlayer() {
    if (!IsDead)
        ActivateAIFightMode();
}

void EnemyAI::AttackFinished() {
    _isAttacking = false;
    _lastAttack = Time::Now();
}

void EnemyAI::GetNextPatrolPoint() {
    if (PatrolPoints.size() < 2) {
        _pathMover->SetTarget(nullptr);
        return;
    }
    // Leaves the current point out of the draw: at B among A, B and C, the next is A or C. With
    // two points the enemy goes back and forth.
    std::vector<Ref<Node>> others = PatrolPoints;
    if (const auto current = std::ranges::find(others, CurrentPatrolPoint.Get(), &Ref<Node>::Get);
        current != others.end())
        others.erase(current);
    PreviousPatrolPoint = std::exchange(CurrentPatrolPoint, GameGlobals::RandomListObject(others));
    _pathMover->SetTarget(CurrentPatrolPoint);
}

void EnemyAI::Step() {
    _sfxPlayer->PlayStep();
}

void EnemyAI::CheckPlayerVisible() {
    static const LayerMask inTheWay = LayerMask::Of({"Player", "Enemy", "TerrainObstacle"});
    // Between tests the last answer stands.
    if (!_player || Time::Now() - _lastTargetVisibleCheck <= TargetVisibleCheckFrequency)
        return;
    _lastTargetVisibleCheck = Time::Now();
    const Vec3 from = _targetableObject->AttackTargetPoint->Position();
    const Vec3 way = _player->GetNode().Position() - from;
    // The hero counts as visible when the sweep strikes him, and as hidden when it strikes another
    // enemy or terrain instead.
    if (const auto hit = Physics::SphereCast(from, SIGHT_RADIUS, way, SIGHT_DISTANCE, inTheWay, &GetNode()))
        _isPlayerVisible = &hit->Struck->GetNode() == &_player->GetNode();
}

bool EnemyAI::Patrol() {
    if (IsPaused || !_pathMover->Target() || Time::Now() - _patrolPointReachedTime <= WaitAtPatrolPointDelay)
        return false;
    TurnTowards(_pathMover->SteeringTarget());
    // Arrival is judged by the body's size: with a radius of 0.5 the point is reached within 0.25.
    // The wait then starts over and the next point is already chosen.
    if (_pathMover->RemainingDistance() > _characterMover->Radius / 2)
        return true;
    _patrolPointReachedTime = Time::Now();
    GetNextPatrolPoint();
    return false;
}

bool EnemyAI::Fight() {
    const bool hasHeroBeforeIt = _isPlayerVisible && _pathMover->RemainingDistance() <= AttackRange;
    _animationController->AnimateFighting(hasHeroBeforeIt);
    // An attack under way holds the enemy in place even if the hero steps out of range or sight
    // meanwhile.
    if (_isAttacking || hasHeroBeforeIt) {
        if (_isAttacking)
            _pathMover->CanMove = false;
        else
            AttackIfReady();
        TurnTowards(_player->GetNode().Position());
        return false;
    }
    // A pause stops the chase but not an attack, which is handled above.
    if (IsPaused)
        return false;
    // Undoes the stop that an attack made.
    _pathMover->CanMove = true;
    TurnTowards(_pathMover->SteeringTarget());
    return true;
}

void EnemyAI::AttackIfReady() {
    // Before a dead hero it stands and faces him without striking.
    if (Time::Now() - _lastAttack <= AttackDelay || GameGlobalData::CurrentCharacter.BaseData->IsDead)
        return;
    _isAttacking = true;
    // One index picks both the skill and its animation, so the two must be in the same order.
    const int index = Random::Range(0, static_cast<int>(_skillCaster->AttackSkills.size()));
    _skillCaster->CurrentSkillTemplate = _skillCaster->AttackSkills.at(index);
    _animationController->AnimateAttack(index);
}

void EnemyAI::TurnTowards(const Vec3& point) {
    Node& node = GetNode();
    const Vec3 direction = Normalized(Flat(point - node.Position()));
    // A point at the enemy's own position gives no direction to look in.
    if (!IsParalized && direction != Vec3(0))
        node.SetRotation(Slerp(node.Rotation(), LookRotation(direction), TURN_RATE * Time::Delta()));
}

/// The body covers the ground that its animation does: none while it waits or is held, and less while it is slowed.
void EnemyAI::Travel(bool isWalking) {
    const float movementSpeed = isWalking ? 1 : 0;
    // Walking at an animation speed of 0.8 and a patrol pace of 0.5 gives a throttle of 0.4.
    _pathMover->Throttle = movementSpeed * _animationController->AnimationSpeed() * (_isInPatrolMode ? PatrolPace : 1);
    _animationController->AnimateMovement(movementSpeed);
    // Divided by the model's scale, because a larger model covers more ground with the same
    // stride: 3 metres a second at scale 1.5 plays as 2.
    _animationController->AnimateTravel(_pathMover->Speed * _pathMover->Throttle / _enemyBase->Model->LocalScale().z);
    // Standing still, the offset is zero and the collider no longer leads the way.
    _enemyBase->PathMoverCollider->SetLocalPosition(_moverColliderRest * movementSpeed);
}

void EnemyAI::Pause(float seconds) {
    IsPaused = true;
    _pauseEnd = Time::Now() + seconds;
    // Stops the body at once instead of at the next frame's decision.
    Travel(false);
}

void EnemyAI::RanInto(Collider& other) {
    // The order matters: contacts during a pause or with anything but an enemy are not counted.
    // The 121st one brings the pause.
    if (!IsPaused && other.GetNode().GetComponentInParent<EnemyAI>() && ++_otherEnemyHitCount > JOSTLES_BORNE)
        Pause(Random::Range(SHORTEST_JOSTLE_PAUSE, LONGEST_JOSTLE_PAUSE));
}
