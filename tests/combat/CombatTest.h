#pragma once

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "combat/enemy/SkillEffectManager.h"
#include "combat/hero/Player.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "combat/pool/ObjectPooler.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

/// A lit floor with the hero standing on it, ready to fight: the real hero, pool and enemies, on the real physics and
/// path finding. The hero stands at the origin and looks north.
class CombatTest : public GameTest {
protected:
    CombatTest() {
        Spawn("extends: Services");
        Spawn("{layer: Walkable, position: [0, -0.5, 0], components: {BoxCollider: {Size: [40, 1, 40]}}}");
        Spawn("components: {PathGrid: {Size: 36, Floors: Walkable, Obstacles: TerrainObstacle}}");
        Pooler = &Spawn("extends: ObjectPooler").Require<ObjectPooler>();
        Avatar = &Spawn("extends: Player").Require<Player>();
        Room = &Node::Create("Room");
        Step();
        ChooseSkill(BasicAttack());
        Hero.SetCurrentHealth(Hero.MaxHealth());
    }

    /// Of the catalog's, stood on the floor and facing the hero. It patrols between the points given.
    EnemyAI& AddEnemy(const std::string& name, const Vec3& position, int health = 1000, int damage = 10,
                      std::vector<Vec3> patrol = {}) {
        const Quat facingHero = LookRotation(Flat(-position) + Vec3(0.00001f, 0, 0));
        EnemyAI& enemy = Template<EnemyAI>("Enemies/" + name).Instantiate(position, facingHero, Room);
        enemy.SetUpEnemyParameters(name, damage, health, 0, GameGlobals::EnemyDifficultyGroupDictionary::Easy);
        for (const Vec3& point : patrol) {
            Node& marker = Node::Create("Point", Room);
            marker.SetPosition(point);
            enemy.PatrolPoints.emplace_back(marker);
        }
        return enemy;
    }

    /// What the hero's equipped weapon strikes with, as the skill bar chooses it when nothing else is.
    std::shared_ptr<CharacterSkillCompleteDTO> BasicAttack() const {
        const auto weapon = Hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon);
        const auto basic =
            GameGlobalData::GetSkill(weapon ? weapon->BasicSkillID : GameGlobals::UNARMED_ATTACK_SKILL_ID);
        return std::make_shared<CharacterSkillCompleteDTO>(*basic, Hero.BaseData->ID);
    }

    /// Both what the attack key casts and what it falls back on.
    void ChooseSkill(std::shared_ptr<CharacterSkillCompleteDTO> skill, const std::string& templateName = {}) {
        SkillCasterPlayer& caster = Avatar->SkillCaster();
        caster.BaseWeaponSkill = BasicAttack();
        caster.BaseWeaponSkillTemplate = SkillTemplate::Find(caster.BaseWeaponSkill->TemplateName);
        caster.CurrentSkill = std::move(skill);
        caster.CurrentSkillTemplate = templateName.empty() ? SkillTemplate::Find(caster.CurrentSkill->TemplateName)
                                                           : Template<SkillTemplate>(templateName);
    }

    /// Steps until the condition holds, for at most that long. Returns whether it came.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += FRAME_SECONDS) {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }

    static int NodesBelow(const Node& node) {
        int count = 1;
        for (const Node* child : node.Children())
            count += NodesBelow(*child);
        return count;
    }

    ObjectPooler* Pooler = nullptr;
    Player* Avatar = nullptr;
    Node* Room = nullptr;
};
