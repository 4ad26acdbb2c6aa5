/*
 * Plays controllers written as YAML and checks what reaches the scene: the motion of the child
 * Part and the lines a state hook records. The fixture registers the controllers before it spawns
 * the node that names one. Times passed to RunFor add up within a test, so later expectations rest
 * on earlier runs.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Mark is reached through the handler name that the clips' events use, while enter and exit come
// from the state that names this type as its hook.
struct Witness : StateHook {
    std::vector<std::string> Lines;
    float Length = 0;

    void Describe(Fields& fields) override { fields.Handler("Mark", &Witness::Mark); }
    void Mark() { Lines.emplace_back("mark"); }
    void OnStateEnter(const StateInfo& state) override {
        Lines.emplace_back("enter");
        Length = state.Length;
    }
    void OnStateExit(const StateInfo&) override { Lines.emplace_back("exit"); }
};

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        AddAsset("animation/controllers/Lift.yaml", R"(
            parameters: {Go: trigger, Shake: false, Speed: 1}
            clips:
              Rise: {length: 1, events: {Mark: [0, 1]}, nodes: {Part: {position: {0: [0, 0, 0], 1: [0, 4, 0]}}}}
              Turn: {length: 1, loop: true, events: {Mark: 0.5}, nodes: {Part: {rotation: {0: [0, 0, 0], 1: [0, 360, 0]}}}}
              Shake: {length: 1, nodes: {Part: {position: {0: [5, 5, 5], 0.1: [6, 5, 5]}}}}
            layers:
              Base:
                states: {Rest: {}, Rise: {clip: [Missing, Rise], speed: Speed, hook: Witness}}
                transitions:
                  - {from: Rest, to: Rise, when: Go, fade: 0}
                  - {from: Rise, to: Rest, after: 1, fade: 0.5}
              Top:
                additive: true
                states: {None: {}, Shake: {clip: Shake}}
                transitions: [{to: Shake, when: Shake, fade: 0}])");
        AddAsset("animation/controllers/Wheel.yaml", "{extends: Lift, layers: {Base: {states: {Rest: {clip: Turn}}}}}");
        Node& node = Spawn("{components: {Animator: {Controller: Lift}}, children: {Part: {}}}");
        Player = &node.Require<Animator>();
        Seen = &node.AddComponent<Witness>();
        Part = node.Find("Part");
    }

    Animator* Player = nullptr;
    Witness* Seen = nullptr;
    Node* Part = nullptr;
};

TEST_F(AnimatorTest, ATriggerPlaysAStateOnceAtItsSpeedAndFadesBack) {
    Player->SetFloat("Speed", 2);
    Player->SetTrigger("Go");
    // A quarter second at speed 2 is half of the one-second clip, so y is half of 4. The state's
    // length is 1 / 2 = 0.5 s for the same reason.
    RunFor(0.25);
    EXPECT_NEAR(Part->LocalPosition().y, 2, 0.01f);
    EXPECT_FLOAT_EQ(Seen->Length, 0.5f);

    Player->SetFloat("Speed", 0);
    RunFor(1);
    EXPECT_NEAR(Part->LocalPosition().y, 2, 0.01f);

    Player->SetFloat("Speed", 2);
    // The first 0.25 s finishes the clip at y = 4; the other 0.25 s is half of the 0.5 s fade,
    // which gives about 2 again.
    RunFor(0.5);
    EXPECT_NEAR(Part->LocalPosition().y, 2, 0.3f);
    RunFor(2);
    EXPECT_EQ(Part->LocalPosition().y, 0);
    EXPECT_THAT(Seen->Lines, ElementsAre("enter", "mark", "mark", "exit"));
}

TEST_F(AnimatorTest, AnAdditiveLayerAddsItsMotionAndHidingStartsAfresh) {
    Player->SetTrigger("Go");
    Player->SetBool("Shake", true);
    // Shake counts from its own first key: (6, 5, 5) - (5, 5, 5) = (1, 0, 0), added to Rise's (0,
    // 2, 0) at half time.
    RunFor(0.5);
    EXPECT_LT(glm::distance(Part->LocalPosition(), Vec3(1, 2, 0)), 0.01f);

    // This trigger is still pending when the node is hidden. If it survived, Rest would give way
    // to Rise.
    Player->SetTrigger("Go");
    Player->GetNode().SetActive(false);
    Player->GetNode().SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(Player->StateName(0), "Rest");
}

TEST_F(AnimatorTest, ASwappedInLoopKeepsWholeTurnsAndRaisesItsEventEachLap) {
    Step();
    Player->SetController(Asset<AnimatorController>("Wheel"));
    // 2.75 laps end at 270 degrees, which reads as -90, and pass the event at 0.5, 1.5 and 2.5 s.
    RunFor(2.75);
    EXPECT_NEAR(ToEuler(Part->LocalRotation()).y, -90, 0.5f);
    EXPECT_THAT(Seen->Lines, ElementsAre("mark", "mark", "mark"));
}

TEST_F(AnimatorTest, AWrongNameInAControllerFailsWithItsLine) {
    AddAsset("animation/controllers/Bad.yaml", "layers:\n  Base:\n    states: {A: {}}\n    transitions: [{to: B}]");
    EXPECT_THAT([] { Asset<AnimatorController>("Bad").Get(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Bad.yaml:4")));
}

} // namespace
