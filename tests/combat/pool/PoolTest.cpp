/*
 * Checks how pooled copies are lent, shown and recalled, and how effects and floating numbers end.
 * A copy counts as taken while its node is active, so the end of a lifetime and the leaving of a
 * room both show as the node going inactive. The tests use the fixture's pooler, a pool of their
 * own or a number spawned outside the pool.
 */
#include "combat/CombatTest.h"
#include "combat/hero/WeaponMarkers.h"
#include "combat/pool/ParticleEffect.h"
#include "combat/pool/WorldText.h"
#include "combat/skills/Projectile.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

class PoolTest : public CombatTest {};

TEST_F(PoolTest, ACopyIsLentUntilItIsShownAndADestroyedOneIsPassedOver) {
    ObjectPool pool(0, Pooler->GetNode(), Template<>("effects/pooled/FireHit"));
    EXPECT_THAT(pool.Objects(), testing::IsEmpty());
    Node& first = pool.GetObject();
    EXPECT_EQ(&pool.GetObject(), &first) << "not shown, so still free";
    first.SetActive(true);
    Node& second = pool.GetObject();
    EXPECT_NE(&second, &first);
    second.DestroyNow();
    EXPECT_NE(&pool.GetObject(), &first);
    // The first copy, the destroyed one, whose entry still counts, and its replacement.
    EXPECT_EQ(pool.Objects().size(), 3u);
}

TEST_F(PoolTest, LeavingTheRoomRecallsEverythingInUse) {
    Node& hand = Node::Create("Hand", &Avatar->GetNode());
    ParticleEffect& swing = Pooler->ShowEffect("FireSwing", Vec3(0));
    // An effect in use may hang on another node, so the recall has to bring it back under the
    // pooler as well as hide it.
    swing.GetNode().SetParent(&hand);
    Projectile& arrow = Pooler->GetProjectile("Arrow");
    arrow.GetNode().SetActive(true);
    WorldText& number = Pooler->GetWorldTextObject();
    number.GetNode().SetActive(true);

    Pooler->LeaveRoom();
    for (const Node* copy : {&swing.GetNode(), &arrow.GetNode(), &number.GetNode()}) {
        EXPECT_FALSE(copy->IsActive()) << copy->Path();
        EXPECT_EQ(copy->Parent(), &Pooler->GetNode()) << copy->Path();
    }
}

TEST_F(PoolTest, AnEffectEndsWithItsLifeAndItsRatesScaleFromTheAuthoredOnes) {
    ParticleEffect& hit = Pooler->ShowEffect("FireHit", Vec3(0));
    ParticleEffect& swing = Pooler->ShowEffect("FireSwing", Vec3(0));
    swing.MaxLifeTime = 0;
    const auto rates = [&] {
        std::vector<float> all;
        for (const auto& entry : swing.ParticleSystemsWithData())
            all.push_back(entry.ParticleSystem->Rate);
        return all;
    };
    const std::vector<float> authored = rates();
    // Going through 0 shows that rates are scaled from the authored values: scaled from the
    // current ones, they would stay at 0 for good.
    swing.SetEffectEmission(0);
    EXPECT_THAT(rates(), testing::Each(0.0f));
    swing.SetEffectEmission(1);
    EXPECT_EQ(rates(), authored);

    RunFor(hit.MaxLifeTime + 0.1);
    EXPECT_FALSE(hit.GetNode().IsActive());
    EXPECT_TRUE(swing.GetNode().IsActive()) << "without a lifetime it waits for its user";
}

TEST_F(PoolTest, AFloatingNumberDriftsAfterItsDelayAndGoesWithItsLifeButNotWhilePaused) {
    WorldText& number =
        Spawn("{extends: DamageNumber, MaxLifeTime: 1, MovementDelay: 0.3, MoveSpeed: 2}").Require<WorldText>();
    Step();
    number.Reset();
    const float start = number.GetNode().Position().y;
    // 0.25 seconds is short of the 0.3 delay; the 0.5 reached below is past it.
    RunFor(0.25);
    EXPECT_FLOAT_EQ(number.GetNode().Position().y, start);
    RunFor(0.25);
    const float drifted = number.GetNode().Position().y;
    EXPECT_GT(drifted, start);

    Time::SetScale(0);
    RunFor(2);
    EXPECT_TRUE(number.GetNode().IsActive());
    EXPECT_FLOAT_EQ(number.GetNode().Position().y, drifted);
    Time::SetScale(1);
    // 0.5 seconds before the pause and 0.6 after make 1.1, past the lifetime of 1; the 2 paused
    // seconds do not count.
    RunFor(0.6);
    EXPECT_FALSE(number.GetNode().IsActive());
}

TEST_F(PoolTest, AFloatingNumberNearTheCameraKeepsItsSizeOnScreen) {
    WorldText& number = Spawn("{extends: DamageNumber, MoveSpeed: 0}").Require<WorldText>();
    ASSERT_GT(number.NearestFullSize, 1.5f) << "the nearer distances below would not try the shrinking";
    const Node& camera = *Scene::FindWithTag("PlayerCamera");
    const Vec3 ahead = camera.Forward();
    for (const float distance : {6.0f, 3.0f, 1.5f, 0.6f}) {
        number.GetNode().SetPosition(camera.Position() + ahead * distance);
        Step();
        const float onScreen = number.GetNode().LocalScale().x / distance;
        // Size on screen goes as scale over distance. With a NearestFullSize of 2, a number at 6
        // has scale 1, and one at 1.5 has 0.75, which shows as large as a full one at 2.
        EXPECT_FLOAT_EQ(onScreen, 1 / std::max(distance, number.NearestFullSize)) << distance << " m away";
    }
}

} // namespace
