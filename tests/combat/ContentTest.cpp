/*
 * Walks the designer data and checks that what a fight will ask for is there. Enemy rows are
 * checked against the body template they name, its model's clips and its attack skills. Skill
 * templates are checked against the fields their delivery type uses and against the pool, which is
 * asked for the effects they name. Catalog skills must lead to a template with an icon.
 */
#include "combat/CombatTest.h"
#include "combat/enemy/EnemyAnimationController.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/pool/ParticleEffect.h"
#include "combat/skills/Projectile.h"
#include "engine/navigation/PathMover.h"
#include "engine/render/MeshRenderer.h"

namespace {

using SkillType = GameGlobals::SkillTypes;

/// What the designer data must hold for every blow to be dealt, seen and heard.
class CombatContentTest : public CombatTest {
protected:
    static std::vector<std::string> SkillTemplates() {
        std::vector<std::string> names = Template<>::NamesStartingWith("skills/");
        std::ranges::copy(Template<>::NamesStartingWith("EnemySkills/"), std::back_inserter(names));
        return names;
    }
};

TEST_F(CombatContentTest, EveryCatalogEnemyHasABodyThatCanPlayEachOfItsSkills) {
    std::set<std::string> seen;
    for (const auto& row : GameGlobalData::Enemies) {
        // Several rows may share one body, so a body is examined once, at the first row that names
        // it. The final count is thus of bodies, not rows.
        if (!seen.insert(row->EnemyObject).second)
            continue;
        SCOPED_TRACE(row->EnemyObject);
        const Template<EnemyAI> enemy("Enemies/" + row->EnemyObject);
        const Node& root = enemy.Root();
        const auto& skills = root.Require<SkillCasterEnemy>().AttackSkills;
        const Model& model = *root.GetComponentInChildren<MeshRenderer>()->Model;

        ASSERT_FALSE(skills.empty());
        EXPECT_LE(skills.size(), root.Require<EnemyAnimationController>().AnimationsInfo.AttackAnimationsNo);
        // Clips are numbered from 1: an enemy with three skills needs Attack1, Attack2 and
        // Attack3.
        for (std::size_t i = 1; i <= skills.size(); ++i)
            EXPECT_TRUE(model.FindClip("Attack" + std::to_string(i))) << "Attack" << i;
        for (const char* clip : {"Idle", "Walk", "Hit1", "Die1"})
            EXPECT_TRUE(model.FindClip(clip)) << clip;

        EXPECT_LT(root.Require<PathMover>().StoppingDistance, enemy->AttackRange) << "or it would stop out of reach";
        if (enemy->IsRanged) {
            for (const auto& skill : skills)
                EXPECT_NE(skill->SkillType, SkillType::Melee) << skill.Path() << ", drawn at any distance";
        }
    }
    EXPECT_EQ(seen.size(), 80u) << "forty kinds, and their kin of the Hard areas";
}

TEST_F(CombatContentTest, EverySkillHasWhatItsDeliveryNeedsAndThePoolHoldsIt) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GT(SkillTemplates().size(), 100u);
    for (const std::string& name : SkillTemplates()) {
        SCOPED_TRACE(name);
        const SkillTemplate& skill = *Template<SkillTemplate>(name);
        if (skill.SkillType == SkillType::RangedProjectile) {
            EXPECT_GE(skill.NumberOfProjectiles, 1);
            ASSERT_TRUE(skill.ProjectilePrefab);
            // The lookup is part of the test: the pool must be able to hand out a projectile under
            // the name the skill gives. The effect lookups below serve the same end, even where
            // nothing is done with the result.
            const Projectile& projectile = Pooler->GetProjectile(skill.ProjectilePrefab.Name());
            EXPECT_GT(projectile.MaxLifeTime, 0);
            if (projectile.ImpactPrefab)
                Pooler->GetParticleEffect(projectile.ImpactPrefab.Name());
        }
        if (skill.SkillType == SkillType::RangedImmidiate) {
            ASSERT_TRUE(skill.TargetRangedEffect);
            Pooler->GetParticleEffect(skill.TargetRangedEffect.Name());
        }
        if (skill.WeaponEffect)
            EXPECT_GT(Pooler->GetParticleEffect(skill.WeaponEffect.Name()).MaxLifeTime, 0) << "or it never ends";
        // These two are optional, so an unset one is passed over.
        for (const auto* effect : {&skill.WeaponHitEffect, &skill.SkillCastEffect}) {
            if (*effect)
                Pooler->GetParticleEffect(effect->Name());
        }
        if (skill.PlayerSkillEffect && skill.PlayerSkillEffect->ParticleEffect)
            Pooler->GetParticleEffect(skill.PlayerSkillEffect->ParticleEffect.Name());
    }
}

TEST_F(CombatContentTest, EveryCatalogSkillNamesADeliveryWithAnIcon) {
    ASSERT_FALSE(GameGlobalData::Skills.empty());
    for (const auto& skill : GameGlobalData::Skills)
        EXPECT_TRUE(SkillTemplate::Find(skill->TemplateName)->Icon) << skill->Name;
}

} // namespace
