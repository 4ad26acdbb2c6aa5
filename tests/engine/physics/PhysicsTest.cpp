/*
 * Checks casts, trigger callbacks and the character mover against simple boxes. Box names its node
 * after its layer, which is why the logged lines read as layer names. Walker feeds its velocity to
 * the mover on the same node frame by frame, so a test changes the motion by setting that field.
 * Most tests work out the expected place from box faces and the mover's radius of 0.4.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/CharacterMover.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;

struct TriggerLog : Component {
    std::vector<std::string> Lines;
    int Stays = 0;

    void OnTriggerEnter(Collider& body) override { Lines.push_back("enter " + body.GetNode().Name()); }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& body) override { Lines.push_back("exit " + body.GetNode().Name()); }
};

struct Walker : Component {
    Vec3 Velocity{0};

    void OnFrame() override { GetNode().Require<CharacterMover>().SimpleMove(Velocity); }
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Box(std::string_view layer, Vec3 at, Vec3 size, bool isTrigger = false) {
        Node& node =
            Spawn(fmt::format("{{layer: {}, components: {{BoxCollider: {{Size: [{}, {}, {}], IsTrigger: {}}}}}}}",
                              layer, size.x, size.y, size.z, isTrigger));
        node.SetName(std::string(layer));
        node.SetPosition(at);
        return node;
    }

    // Centred half a metre down and 1 high, so that its top lies at y = 0.
    static Node& Floor() { return Box("Walkable", {0, -0.5f, 0}, {20, 1, 20}); }

    static Walker& Hero(Vec3 velocity) {
        Node& node = Spawn("{layer: Player, components: {CharacterMover: {Radius: 0.4, Height: 1.8}}}");
        node.Require<CharacterMover>().PlaceOn(Vec3(0));
        return node.AddComponent<Walker>([&](Walker& walker) { walker.Velocity = velocity; });
    }

    static Vec3 FeetOf(const Walker& walker) { return walker.GetNode().Require<CharacterMover>().Feet(); }

    // Gives the distance to the nearest Enemy collider along +z, or -1 for none. The distance is
    // how far the sphere's centre travels: a face at 4 gives 3.5 for a radius of 0.5.
    static float Ahead(float radius = 0) {
        const auto hit = Physics::SphereCast(Vec3(0), radius, Axis::FORWARD, 20, LayerMask::Of({"Enemy"}));
        return hit ? hit->Distance : -1;
    }
};

// No frame runs between the changes, so the casts must pick them up at once.
TEST_F(PhysicsTest, CastsSeeWhatChangedEarlierInTheFrame) {
    Box("TerrainObstacle", {0, 0, 2}, Vec3(1));
    Node& parent = Node::Create("Parent");
    Node& box = Box("Enemy", {0, 0, 5}, Vec3(2));
    box.SetParent(&parent);
    EXPECT_NEAR(Ahead(), 4, 1e-4);
    EXPECT_NEAR(Ahead(0.5f), 3.5f, 0.01);
    parent.SetPosition({0, 0, 3});
    EXPECT_NEAR(Ahead(), 7, 1e-4);
    parent.SetLocalScale(Vec3(2));
    // Scaling the parent by 2 puts the box's centre at 3 + 2 * 5 = 13 and its half size at 2, so
    // the near face is at 11.
    EXPECT_NEAR(Ahead(), 11, 1e-4);
    parent.SetActive(false);
    EXPECT_EQ(Ahead(), -1);
    parent.SetActive(true);
    EXPECT_NEAR(Ahead(), 11, 1e-4);
    box.DestroyNow();
    EXPECT_EQ(Ahead(), -1);
}

TEST_F(PhysicsTest, CastsPassThroughWhatTheyStartIn) {
    Box("Enemy", {0, 0, 6}, Vec3(2));
    for (const char* collider : {"BoxCollider", "SphereCollider", "CapsuleCollider"}) {
        // The offsets keep the start inside the collider but off its centre, on either side of it.
        // The hit must still be the box whose face is at 5.
        for (const float z : {-0.3f, 0.0f, 0.3f}) {
            Node& around =
                Spawn(fmt::format("{{layer: Enemy, position: [0, 0, {}], components: {{{}: {{}}}}}}", z, collider));
            EXPECT_NEAR(Ahead(), 5, 0.01) << collider << z;
            EXPECT_NEAR(Ahead(0.1f), 4.9f, 0.01) << collider << z;
            around.DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, ATriggerSensesTheSolidsOfItsLayersAlsoWhenShownOverThem) {
    Node& hero = Box("Player", Vec3(0), Vec3(1));
    Box("Enemy", Vec3(0), Vec3(1));
    Box("Player", Vec3(0), Vec3(1), true);
    Node& trap = Node::Create("Trap");
    TriggerLog& log = trap.AddComponent<TriggerLog>();
    Node& volume = Box("Doorway", Vec3(0), Vec3(2), true);
    // The log sits on the parent, so the volume's callbacks have to reach the nodes above it too.
    volume.SetParent(&trap);
    RunFor(0.1);
    // Hiding gives no exit line, and showing the volume over the hero gives a second enter. The
    // solid Enemy and the Player trigger in the same place give none.
    volume.SetActive(false);
    volume.SetActive(true);
    RunFor(0.1);
    hero.SetPosition({5, 0, 0});
    RunFor(0.1);
    // From here the pair is ignored, so the hero's return adds no line.
    volume.Require<Collider>().IgnoreCollision(hero.Require<Collider>());
    hero.SetPosition(Vec3(0));
    RunFor(0.1);
    EXPECT_THAT(log.Lines, ElementsAre("enter Player", "enter Player", "exit Player"));
    EXPECT_GT(log.Stays, 0);
}

TEST_F(PhysicsTest, ASweptTriggerDoesNotJumpOverAThinWall) {
    Box("Enemy", {0, 0, 4}, Vec3(1));
    Box("TerrainObstacle", {0, 0, 2}, {5, 5, 0.05f});
    Node& shot =
        Spawn("{layer: Projectile, components: {SphereCollider: {Radius: 0.1, IsTrigger: true, IsSwept: true}}}");
    TriggerLog& log = shot.AddComponent<TriggerLog>();
    // The shot jumps from 0 to 4 in one move, past a wall 0.05 thick at 2. The sweep must find the
    // wall, and report it before the box where the shot ends.
    shot.SetPosition({0, 0, 4});
    Step(2);
    EXPECT_THAT(log.Lines, ElementsAre("enter TerrainObstacle", "enter Enemy"));
}

TEST_F(PhysicsTest, AMoverSlidesAlongAWallAndStopsInACornerAtAnySpeed) {
    Floor();
    Box("TerrainObstacle", {0, 2, 3}, {20, 4, 0.1f});
    Box("TerrainObstacle", {6, 2, 0}, {0.1f, 4, 20});
    // At 100 the hero would cross the 0.1 thick wall in a thousandth of a second, so testing just
    // the end of a frame's move would miss it.
    for (const float speed : {4.0f, 100.0f}) {
        Walker& hero = Hero({speed, 0, speed});
        RunFor(2);
        // The wall faces are at x = 5.95 and z = 2.95; taking off the radius of 0.4 leaves 5.55
        // and 2.55.
        EXPECT_LT(glm::distance(FeetOf(hero), Vec3(5.55f, 0, 2.55f)), 0.02f) << speed;
        hero.GetNode().DestroyNow();
    }
}

TEST_F(PhysicsTest, AMoverTakesLowStepsFallsAndStaysInTheWorld) {
    Floor();
    Box("Walkable", {0, 0, 4}, {4, 0.5f, 4});
    Box("TerrainObstacle", {0, 0, 5}, {4, 2, 1});
    Walker& hero = Hero({0, 0, 3});
    RunFor(3);
    // The low box is centred at y = 0 and 0.5 high, so its top is a step of 0.25. The obstacle on
    // it rises to 1, too high to climb, and stops the hero at 4.5 - 0.4 = 4.1.
    EXPECT_NEAR(FeetOf(hero).y, 0.25f, 0.001f);
    EXPECT_NEAR(FeetOf(hero).z, 4.1f, 0.03f);

    hero.GetNode().SetPosition({0, 5, 0});
    hero.Velocity = {0, 0, -3};
    // Six seconds at 3 would lead 18 m away, but the floor ends at z = -10 and the mover stays at
    // its edge.
    RunFor(6);
    EXPECT_LT(glm::distance(FeetOf(hero), Vec3(0, 0, -10)), 0.1f);
}

TEST_F(PhysicsTest, AMoverSetDownInsideAnObstacleGetsFree) {
    Floor();
    Box("TerrainObstacle", {0.1f, 1, 0}, {1, 2, 1});
    Walker& hero = Hero(Vec3(0));
    RunFor(0.5);
    // The box spans x from -0.4 to 0.6, so the shortest way out is to -0.4 - 0.4 = -0.8. The feet
    // stay on the floor instead of rising to the box's top.
    EXPECT_NEAR(FeetOf(hero).x, -0.8f, 0.03f);
    EXPECT_NEAR(FeetOf(hero).y, 0, 0.01f);
}

} // namespace
