/*
 * Checks the life of nodes and components: the order of callbacks, copying, templates, errors in
 * content, routines, events and scene changes. Witness writes its lifecycle callbacks into the
 * shared list calls, which the fixture empties before a test and TakeCalls hands over and clears,
 * so a check sees what happened since the last take. Nodes come from YAML text, and Step or RunFor
 * then moves the game on, since first-frame callbacks, deferred destruction and routines wait for
 * frames.
 */
#include "engine/core/Time.h"
#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lasting.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::StartsWith, testing::ThrowsMessage;

namespace {

std::vector<std::string> calls;

/// Writes down each callback that it gets.
class Witness : public Component {
public:
    int Number = 0;
    Ref<Witness> Friend;
    Template<Witness> Kind;
    Event<> onPoke;
    std::function<void()> EachFrame;

    // Gives the names under which scene text sets the fields; Handler lets an event in the text
    // call Add, as in '..:Add(3)'.
    void Describe(Fields& fields) override {
        fields("Number", Number);
        fields("Friend", Friend);
        fields("Kind", Kind);
        fields("onPoke", onPoke);
        fields.Handler("Add", &Witness::Add);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPhysicsStep() override { ++PhysicsSteps; }

    void OnFrame() override {
        if (EachFrame)
            EachFrame();
    }

    void Add(int amount) { Number += amount; }

    // Never returns by itself: it ticks after each half second until its owner goes or Pause
    // throws, which passes through co_await and ends this routine too.
    Routine CountSlowly() {
        for (;;) {
            co_await Pause();
            calls.emplace_back("tick");
        }
    }

    Routine Pause() {
        // The check comes after the wait, so the exception is thrown in a later frame and not
        // while the routine is being started.
        co_await Wait::Seconds(0.5f);
        if (Number < 0)
            throw std::runtime_error("too low");
    }

    int PhysicsSteps = 0;

private:
    void Note(std::string_view callback) const { calls.push_back(fmt::format("{} {}", GetNode().Name(), callback)); }
};

class Keeper : public Lasting<Keeper> {};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        ComponentRegistry::Instance().Add<Witness, Keeper>();
        calls.clear();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    static Witness& SpawnWitness() { return Spawn("components: {Witness: }").Require<Witness>(); }
};

// The root refers down to Hidden, and Shown's event refers up to the root, so a copy has to get
// both directions right.
constexpr const char* FAMILY = R"(
components: {Witness: {Friend: ./Hidden}}
children:
  Shown: {components: {Witness: {onPoke: '..:Add(3)'}}}
  Hidden: {active: false, components: {Witness: }}
)";

} // namespace

TEST_F(SceneTest, CallbacksComeInThePromisedOrder) {
    Node& root = Spawn(FAMILY);
    // An inactive node is created with the rest but not enabled.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Test create", "Shown create", "Hidden create", "Test enable", "Shown enable"));
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Test first", "Shown first"));

    root.SetActive(false);
    root.Find("Hidden")->SetActive(true);
    root.SetActive(true);
    TakeCalls();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("Hidden first"));

    const Ref<Node> ref = root;
    // Destroy only marks the tree: the reference holds until the next step, where all are disabled
    // before the first is destroyed.
    root.Destroy();
    EXPECT_TRUE(ref && root.Find("Shown")->IsBeingDestroyed());
    Step();
    EXPECT_FALSE(ref);
    EXPECT_THAT(TakeCalls(), ElementsAre("Test disable", "Shown disable", "Hidden disable", "Test destroy",
                                         "Shown destroy", "Hidden destroy"));
}

TEST_F(SceneTest, ACopyRefersToItsOwnNodesAndKeepsOutsideReferences) {
    Node& original = Spawn(FAMILY);
    Witness& outsider = SpawnWitness();
    // A target outside the copied tree, which the copy must keep, whereas the root's Friend moves
    // over to the copy's own Hidden.
    original.Find("Shown")->Require<Witness>().Friend = outsider;

    Node& copy = original.Instantiate();
    EXPECT_EQ(&copy.Require<Witness>().Friend->GetNode(), copy.Find("Hidden"));
    EXPECT_EQ(copy.Find("Shown")->Require<Witness>().Friend, &outsider);
    copy.Find("Shown")->Require<Witness>().onPoke.Raise();
    EXPECT_EQ(copy.Require<Witness>().Number, 3);
    EXPECT_EQ(original.Require<Witness>().Number, 0);
}

TEST_F(SceneTest, TemplatesExtendNestAndOverride) {
    AddAsset("templates/test/Family.yaml", FAMILY);
    // One entry makes a template for each ending, such as test/Far, and $name gives that one the
    // tag Far.
    AddAsset("templates/test/Small.set.yaml", "F: {endings: [ar, og], tag: $name, position: [0, 0, 2], layer: Enemy}");
    Node& root = Spawn(R"(
rotation: [0, 90, 0]
children:
  Kin: {extends: [test/Family, test/Far], Number: 4, children: {Shown: remove}}
  Kin/Hidden: {Number: 5}
  Key: {count: 2, components: {Witness: {Number: $i}}}
)");
    EXPECT_EQ(root.Find("Kin")->Require<Witness>().Number, 4);
    EXPECT_EQ(root.Find("Kin")->Require<Witness>().Friend->Number, 5);
    EXPECT_EQ(root.Find("**/Shown"), nullptr);
    EXPECT_EQ(root.Find("**/Hidden")->GetLayer(), Layer::Named("Enemy"));
    // Kin takes its position (0, 0, 2) from Far, and the root's turn of 90 degrees about y carries
    // z over to x.
    EXPECT_NEAR(root.Find("Kin/Hidden")->Position().x, 2, 1e-5);
    EXPECT_EQ(root.Find("Kin")->Tag(), "Far");
    EXPECT_EQ(root.Find("Key2")->Require<Witness>().Number, 2);
}

TEST_F(SceneTest, AWrongNameInContentIsAnErrorWithFileAndLine) {
    AddAsset("templates/test/Loop.yaml", "children: {Again: {extends: test/Loop}}");
    for (const char* fault : {"components: {Witless: }", "components: {Witness: {Numbr: 1}}", "Number: 1",
                              "components: {Witness: {Friend: ./Nobody}}", "components: {Witness: {Kind: test/None}}",
                              "components: {Witness: {onPoke: '.:Subtract'}}", "extends: test/None", "layer: Cellar"}) {
        EXPECT_THAT([&] { Spawn(fmt::format("tag: Faulty\n{}", fault)); },
                    ThrowsMessage<ContentError>(StartsWith("test.yaml:2: ")))
            << fault;
    }
    EXPECT_THROW(Templates::Get("test/Loop"), ContentError);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
    LogCapture log;
    Witness& failing = SpawnWitness();
    Witness& next = SpawnWitness();
    failing.EachFrame = [&] { failing.Friend->Add(1); };
    next.EachFrame = [&] {
        next.GetNode().DestroyNow();
        calls.push_back(std::to_string(++next.Number)); // Still its own memory.
    };
    Step();
    EXPECT_THAT(log.Errors, ElementsAre(StartsWith("Test (Witness): ")));
    // Read from calls, since next may no longer exist after the step.
    EXPECT_EQ(calls.back(), "1");
}

TEST_F(SceneTest, RoutinesAndPhysicsFollowGameTimeAndEndWithTheirOwner) {
    Witness& witness = SpawnWitness();
    Witness& failing = SpawnWitness();
    failing.Number = -1;
    witness.StartRoutine(witness.CountSlowly());
    failing.StartRoutine(failing.CountSlowly());

    LogCapture log;
    // Pauses ending at 0.5 and 1.0 s make two ticks, and 60 physics steps fit a step of 0.02 s
    // (1.21 / 0.02 = 60.5). failing throws after its first pause and adds no tick.
    RunFor(1.21);
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("too low")));
    EXPECT_EQ(witness.PhysicsSteps, 60);

    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(witness.PhysicsSteps, 60);
    Time::SetScale(1);
    witness.GetNode().DestroyNow();
    RunFor(2);
    // Still two: neither the 2 s at scale 0 nor those after the owner's end added one.
    EXPECT_THAT(calls, Contains("tick").Times(2));
}

TEST_F(SceneTest, ListenersMayComeAndGoDuringARaise) {
    Witness &first = SpawnWitness(), &removed = SpawnWitness(), &hidden = SpawnWitness(), &gone = SpawnWitness();
    Event<int> event;
    event.AddListener(&first, [&] {
        event.RemoveListeners(&removed);
        event.AddListener(&first, &Witness::Add);
    });
    event.AddListener(&removed, &Witness::Add);
    event.AddListener(&hidden, &Witness::Add);
    event.AddListener(&gone, [] { FAIL(); });
    hidden.GetNode().SetActive(false);
    gone.GetNode().DestroyNow();

    // removed goes before its turn and gets nothing, the listener added meanwhile waits for the
    // next raise, and one on an inactive node still hears.
    event.Raise(2);
    EXPECT_THAT((std::array{first.Number, removed.Number, hidden.Number}), ElementsAre(0, 0, 2));
    event.Raise(5);
    // 5 and not 10, as the second Add, joined during this raise, is left out of it.
    EXPECT_EQ(first.Number, 5);
}

TEST_F(SceneTest, TheOldSceneIsGoneBeforeTheNewOneAndTheFirstLastingServiceStays) {
    AddAsset("scenes/Old.yaml", "children: {A: {active: false, components: {Witness: }}, K: {components: {Keeper: }}}");
    AddAsset("scenes/New.yaml", "children: {B: {components: {Witness: }}, K: {components: {Keeper: }}}");
    Scene::Load("Old");
    Step();
    const Ref<Keeper> keeper = Keeper::Instance;
    TakeCalls();

    Scene::LoadInBackground("New");
    EXPECT_EQ(Scene::Name(), "Old");
    Step(5);
    // A was never active, so it is destroyed without a disable, and that before B is created.
    EXPECT_THAT(TakeCalls(), ElementsAre("A destroy", "B create", "B enable", "B first"));
    // New brings a Keeper of its own, which must give way to the one from Old.
    EXPECT_THAT(Scene::FindAll<Keeper>(), ElementsAre(keeper.Get()));
}
