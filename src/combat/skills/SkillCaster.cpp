/*
 * Delivers the skill in progress when the attack animation fires its trigger event: by an instant
 * blow, by pooled projectiles, or by an effect shown at the target. AttackBeginAction must have
 * set the skill before AttackTriggerAction reads it. Damage, range and skill effects come from
 * virtual methods, so the code here decides whether, where and how a blow lands. A dummy target is
 * first moved to the point under the crosshair, after which free and aimed attacks share the same
 * steps.
 */
#include "combat/skills/SkillCaster.h"

#include "combat/pool/ObjectPooler.h"
#include "combat/pool/ParticleEffect.h"
#include "combat/skills/AnimationEvents.h"
#include "combat/skills/AreaDamage.h"
#include "combat/skills/EffectsPlayers.h"
#include "combat/skills/Projectile.h"
#include "combat/skills/TargetableObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float SIGHT_DISTANCE = 20;
constexpr float AIM_DISTANCE = 50;
constexpr float SHORTEST_SHOT = 1;

constexpr float FAN_STEP_DEGREES = 10;
constexpr float SPEED_VARIANCE_STEP = 0.15f;
// Below 1, so that even the last shot of a large volley moves forward: an uncapped index 7 would
// give 1.05 and fly backwards.
constexpr float MAX_SPEED_VARIANCE = 0.75f;

constexpr float GROUND_SEARCH_HEIGHT = 2;
constexpr float GROUND_SEARCH_DISTANCE = 20;
constexpr float GROUND_CLEARANCE = 0.01f;

} // namespace

void SkillCaster::Describe(Fields& fields) {
    fields("CurrentSkillTemplate", CurrentSkillTemplate);
    fields("ProjectileEmitter", ProjectileEmitter);
    fields("ProjectileEmitterAlt", ProjectileEmitterAlt);
    fields("DamageModifier", DamageModifier);
}

// An override has to call this one, or the pooler, the camera and the events are missing. The
// listeners name virtual methods, so overrides of the three actions are the ones that run.
void SkillCaster::Initialize() {
    _objectPooler = ObjectPooler::Find();
    _playerCamera = Scene::FindWithTag<Camera>("PlayerCamera");
    _thisTargetableObject = GetNode().Require<TargetableObject>();
    _skillEffectsPlayer = GetNode().Require<SkillEffectsPlayer>();

    const Ref<AnimationEvents> events = GetNode().GetComponentInChildren<AnimationEvents>();
    events->onAttackBegin.AddListener(this, &SkillCaster::AttackBeginAction);
    events->onAttackTrigger.AddListener(this, &SkillCaster::AttackTriggerAction);
    events->onAttackEnd.AddListener(this, &SkillCaster::AttackEndAction);
}

bool SkillCaster::IsTargetInRange() const {
    return Target && glm::distance(_thisTargetableObject->LookAtPoint->Position(),
                                   Target->AttackTargetPoint->Position()) <= AttackRange();
}

bool SkillCaster::IsTargetVisible() const {
    static const LayerMask inTheWay = LayerMask::Of({"Player", "Enemy", "TerrainObstacle", "Walkable"});
    const Vec3 eye = _thisTargetableObject->LookAtPoint->Position();
    // Needs a Target. One farther off than SIGHT_DISTANCE is not struck and counts as hidden, and
    // so does one behind another body or an obstacle.
    const auto hit = Physics::Raycast(eye, Target->LookAtPoint->Position() - eye, SIGHT_DISTANCE, inTheWay, &GetNode());
    return hit && hit->Struck->GetNode().GetComponentInParent<TargetableObject>() == Target;
}

void SkillCaster::AttackTriggerAction() {
    using enum GameGlobals::SkillTypes;
    const SkillTemplate& skill = *_skillTemplateInProgress;
    switch (skill.SkillType) {
    case Melee: MeleeAttack(skill); break;
    case RangedProjectile: ProjectileAttack(skill); break;
    case RangedImmidiate: RangedImmidiateAttack(skill); break;
    case Self: SelfEffect(); break;
    case Undefined: break;
    }
}

bool SkillCaster::HasLiveTarget() const {
    return Target && Target->IsTargetable;
}

void SkillCaster::MeleeAttack(const SkillTemplate& skill) {
    if (HasLiveTarget() && IsTargetInRange() && IsTargetVisible()) {
        if (skill.WeaponHitEffect)
            SpawnTargetEffect(skill.WeaponHitEffect.Name(), Target->AttackTargetPoint->Position());
        HitTarget();
        _skillEffectsPlayer->PlayRandomClip(skill.HitEffectClips);
    }
    // Played on a miss as well, unlike the hit sound.
    _skillEffectsPlayer->PlayRandomClip(skill.WeaponEffectClips);
}

void SkillCaster::ProjectileAttack(const SkillTemplate& skill) {
    if (!HasLiveTarget())
        return;
    // Done once before the loop, so that all the shots share one aim point.
    if (Target->IsDummy)
        Target->GetNode().SetPosition(FreeShotPoint());
    for (int index = 0; index < skill.NumberOfProjectiles; ++index)
        LaunchProjectile(skill, index);
    _skillEffectsPlayer->PlayRandomClip(skill.WeaponEffectClips);
}

void SkillCaster::LaunchProjectile(const SkillTemplate& skill, int index) {
    Projectile& projectile = _objectPooler->GetProjectile(skill.ProjectilePrefab.Name());
    // Comes before the settings below, since it clears the attack details and the speed variance.
    projectile.Reset();
    projectile.AttackDetails = SkillDamage();
    projectile.IsHoming =
        !Target->IsDummy && skill.ProjectileMovingPattern == GameGlobals::ProjectileMovementPatterns::Homing;
    projectile.Path = skill.ProjectilePath;

    const bool isVolley = skill.ProjectileStartPattern == GameGlobals::ProjectileStartPatterns::Volley;
    // Index 1 is slower by 0.15 and index 5 by 0.75, as are all after it, so the shots string out.
    if (isVolley || skill.ProjectilePath == GameGlobals::ProjectilePaths::Bezrier)
        projectile.SpeedVariancePercent = std::min(index * SPEED_VARIANCE_STEP, MAX_SPEED_VARIANCE);
    // Centred on the aim: three shots leave at -10, 0 and 10 degrees, four at -15, -5, 5 and 15.
    const float fan = isVolley ? (index - (skill.NumberOfProjectiles - 1) / 2.0f) * FAN_STEP_DEGREES : 0;

    const Vec3 start = ProjectileStartPosition();
    Node& node = projectile.GetNode();
    node.SetPosition(start);
    node.SetRotation(LookRotation(Target->AttackTargetPoint->Position() - start) * AngleAxis(fan, Axis::UP));
    projectile.SetTarget(*Target, start);
    node.SetActive(true);
    // Otherwise the shot could be stopped by the caster's own colliders as it leaves.
    projectile.IgnoreCollisions(GetNode().GetComponentsInChildren<Collider>());
    // Reset leaves this alone, so the effect of an earlier launch would go along.
    projectile.SkillEffect.reset();
    AddSkillEffectToProjectile(projectile);
}

void SkillCaster::RangedImmidiateAttack(const SkillTemplate& skill) {
    if (HasLiveTarget()) {
        if (Target->IsDummy)
            Target->GetNode().SetPosition(FreeCastPoint(skill.IsRangedImmidiateGroundEffect));
        const Vec3 place =
            (skill.IsRangedImmidiateGroundEffect ? Target->BottomPoint : Target->AttackTargetPoint)->Position();
        // With an AreaDamage the blow comes from its trigger; a hit here as well would count
        // twice.
        if (!skill.TargetRangedEffect.Root().GetComponentInChildren<AreaDamage>(Search::All))
            HitTarget();
        SpawnTargetEffect(skill.TargetRangedEffect.Name(), place);
    }
    _skillEffectsPlayer->PlayRandomClip(skill.WeaponEffectClips);
}

void SkillCaster::HitTarget() {
    ApplySkillEffect();
    Target->GetHit(SkillDamage(), GetNode().Position());
}

void SkillCaster::SpawnTargetEffect(const std::string& name, const Vec3& position) {
    _objectPooler->ShowEffect(name, position, [this](ParticleEffect& effect) {
        AreaDamage* area = effect.GetNode().GetComponentInChildren<AreaDamage>(Search::All);
        if (!area)
            return;
        // A pooled area may have served another caster, so its time, source, blow and effect are
        // all set anew.
        area->Reset();
        area->SourceTargetableObject = _thisTargetableObject;
        area->AttackDetails = SkillDamage();
        area->SkillEffect.reset();
        AddSkillEffectToAreaDamage(*area);
    });
}

// Reads the skill in progress, so it can be called only once AttackBeginAction has run.
void SkillCaster::ShowSkillCastEffect(float playTime) const {
    _objectPooler->ShowEffect(_skillTemplateInProgress->SkillCastEffect.Name(),
                              _thisTargetableObject->BottomPoint->Position(),
                              [playTime](ParticleEffect& effect) { effect.SetEffectDuration(playTime); });
}

std::optional<Vec3> SkillCaster::PointUnderCrosshair() const {
    // The Player layer is left out, so a body on it cannot catch the ray between the camera and
    // the target.
    static const LayerMask aimedAt = LayerMask::Of({"Enemy", "TerrainObstacle", "Walkable", "Default"});
    const Node& camera = _playerCamera->GetNode();
    const auto hit = Physics::Raycast(camera.Position(), camera.Forward(), AIM_DISTANCE, aimedAt);
    return hit ? std::optional(hit->Point) : std::nullopt;
}

/// A point right by the weapon would send the shot off sideways.
Vec3 SkillCaster::FreeShotPoint() const {
    const Vec3 start = ProjectileStartPosition();
    const std::optional<Vec3> point = PointUnderCrosshair();
    // A crosshair point 0.4 from the start is passed over for one 50 ahead along the camera's
    // view.
    return point && glm::distance(*point, start) >= SHORTEST_SHOT
               ? *point
               : start + _playerCamera->GetNode().Forward() * AIM_DISTANCE;
}

Vec3 SkillCaster::FreeCastPoint(bool isOnGround) const {
    const std::optional<Vec3> point = PointUnderCrosshair();
    if (!point)
        return _playerCamera->GetNode().Position() + _playerCamera->GetNode().Forward() * AIM_DISTANCE;
    if (!isOnGround)
        return *point;
    // The ray starts 2 above the point and reaches 18 below it, so ground level with the point is
    // found too.
    const auto ground = Physics::Raycast(*point + Axis::UP * GROUND_SEARCH_HEIGHT, -Axis::UP, GROUND_SEARCH_DISTANCE,
                                         LayerMask::Of({"Walkable"}));
    // Ground at height 3 gives 3.01; where no ground is found, the crosshair point itself serves.
    return ground ? ground->Point + Axis::UP * GROUND_CLEARANCE : *point;
}
