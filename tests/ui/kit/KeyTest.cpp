/*
 * Tests touch keys and the gamepad cursor that moves between them. Fingers and pad controls are
 * simulated, and frames or short spans of time are run so that presses take effect. Watched keys
 * write "+Name" when pressed and "-Name" when released into one log, so a test can compare both
 * what happened and in which order. Cursor movement is checked by the name of the key the cursor
 * is on.
 */
#include "engine/core/Time.h"
#include "support/KitTest.h"

namespace {

class KeyTest : public KitTest {
protected:
    // Covers only the keys that exist under `root` at the time of the call; keys added later are
    // not logged.
    void Watch(const Node& root) {
        for (UITouchKey* key : root.GetComponentsInChildren<UITouchKey>()) {
            key->onActionPressed.AddListener(key, [this, key] { _log += "+" + key->GetNode().Name(); });
            key->onActionReleased.AddListener(key, [this, key] { _log += "-" + key->GetNode().Name(); });
        }
    }

    std::string TakeLog() { return std::exchange(_log, ""); }

    // Waits a quarter of a second after the press, so that the next control starts afresh.
    void PressAndRest(const std::string& control) {
        Fingers::Press(control);
        RunFor(0.25);
    }

    // Clears the scene while the fixture is still whole. A key that goes away may report a
    // release, and its listener writes to _log, which is destroyed before the base class.
    void TearDown() override { Scene::Clear(); }

private:
    std::string _log;
};

TEST_F(KeyTest, ASlidingFingerPressesOnlyKeysThatNeedNoTap) {
    const Node& row = SpawnCanvas(R"(Row: {extends: ui/Row, children: {
        A: {extends: ui/Key, TapRequired: false}, B: {extends: ui/Key, TapRequired: false}, Tap: {extends: ui/Key}}})")
                          .Child(0);
    Watch(row);
    // The finger goes down at (5, 5) and comes to each key by moving, so no key sees a tap begin
    // on it. A and B accept that, the third key does not.
    Fingers::Down({5, 5});
    for (const Node* key : row.Children())
        Fingers::Move(Fingers::MiddleOf(*key));
    Fingers::Up();
    Step(2);
    EXPECT_EQ(TakeLog(), "+A-A+B-B");

    row.Child(2).SetActive(false);
    EXPECT_EQ(TakeLog(), "-Tap") << "hiding releases, pressed or not";
}

TEST_F(KeyTest, AKeyThatItsOwnPressHidesDoesNotStayPressed) {
    UITouchKey& key = KeyAt(SpawnCanvas("Key: {extends: ui/Key}"), "Key");
    // Hiding a key releases it, so here the release comes while the press is still being reported;
    // the key must not count as pressed once that is over.
    key.onActionPressed.AddListener(&key, [&] { key.GetNode().SetActive(false); });
    Fingers::Tap(key.GetNode());
    Step(2);
    EXPECT_FALSE(key.IsPressed());
}

TEST_F(KeyTest, TheCursorShowsFirstAndLeavesTheAttackButtonToTheGame) {
    Watch(SpawnCanvas(R"(Menu: {extends: ui/Key},
                         Named: {extends: ui/Key, Position: [-500, 0], GamepadButtonName: AttackButton})"));
    Cursor().ResetCursor();
    // The first press only brings up the cursor, so nothing is logged although a key is there to
    // be pressed.
    PressAndRest("Pad.A");
    EXPECT_EQ(TakeLog(), "");
    EXPECT_TRUE(Cursor().GamepadUsed());

    Fingers::Hold("Pad.A");
    // Ten frames with the button held bring one press and no release; that follows only when the
    // button is let go.
    Step(10);
    EXPECT_EQ(TakeLog(), "+Menu");
    Fingers::Hold("Pad.A", false);
    Step();
    EXPECT_EQ(TakeLog(), "-Menu");

    PressAndRest("Pad.RightTrigger");
    EXPECT_THAT(TakeLog(), testing::HasSubstr("+Menu"));
    // The same trigger now reaches the key named AttackButton, where before it pressed the key
    // under the cursor.
    Cursor().IsMainGameScreen = true;
    PressAndRest("Pad.RightTrigger");
    EXPECT_EQ(TakeLog(), "+Named-Named");
}

TEST_F(KeyTest, AStepTakesTheRayThenTheNearestSideAndStopsAtNamedKeys) {
    SpawnCanvas(R"(Start: {extends: ui/IconKey, IsDefault: true},
                   Lower: {extends: ui/IconKey, Position: [0, -400], IsDefault: true},
                   Near: {extends: ui/IconKey, Position: [150, 150]},
                   Far: {extends: ui/IconKey, Position: [800, 0]},
                   Named: {extends: ui/IconKey, Position: [-200, 0], GamepadButtonName: AttackButton},
                   Behind: {extends: ui/IconKey, Position: [-400, 0]})");
    RunFor(0.25);
    PressAndRest("Pad.Down");
    // Seen from Start: right takes Far, which lies straight ahead, though Near is closer; up has
    // nothing straight ahead and takes Near; left meets Named first and stays on Start, without
    // jumping over it to Behind.
    for (const auto& [control, key] : {std::pair{"Pad.Right", "Far"}, {"Pad.Up", "Near"}, {"Pad.Left", "Start"}}) {
        // Brings the cursor back to Start, so that each direction is measured from the same key.
        Cursor().ResetCursor();
        PressAndRest(control);
        EXPECT_EQ(CursorKey(), key) << control;
    }
}

TEST_F(KeyTest, AHeldDirectionRepeatsWhileTheGameIsPaused) {
    SpawnCanvas("Row: {extends: ui/Row, children: {Key: {count: 6, extends: ui/IconKey}}}");
    Cursor().ResetCursor();
    PressAndRest("Pad.A");
    // With the scale at 0 game time stands still, so the repeats must be timed by a clock that
    // ignores the pause.
    Time::SetScale(0);
    Fingers::Hold("Pad.Right");
    RunFor(0.55);
    // One step would reach only the neighbouring key, so arriving at Key4 shows that the held
    // direction was repeated.
    EXPECT_EQ(CursorKey(), "Key4");
}

} // namespace
