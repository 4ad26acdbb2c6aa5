/*
 * Opens yes/no dialogs over a canvas of two keys and checks what the stack of windows does to the
 * rest of the game. The last entry of UIGlobalContext::ActiveCanvas is the topmost window, and the
 * tests read that list together with the time scale, the cursor and the sounds. Opening and
 * closing take effect as frames run, so the tests step between an action and what they expect of
 * it.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "playtest/Onlooker.h"
#include "support/KitTest.h"
#include "support/SoundLog.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UIYesNoPopup.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WindowTest : public KitTest {
protected:
    static UIYesNoPopup& Ask(Canvas* parent, const std::string& question = "Well?") {
        return UIYesNoPopup::Ask(Template<UIYesNoPopup>("ui/YesNoPopup"), parent, question);
    }

    Node& _screen = SpawnCanvas("Keys: {extends: ui/Row, children: {Key: {count: 2, extends: ui/Key, Text: Open}}}");
    Canvas* _canvas = _screen.GetComponent<Canvas>();
};

TEST_F(WindowTest, NestedWindowsPauseUntilTheLastClosesAndHandTheCursorBack) {
    SoundLog sounds;
    Cursor().SetCursorToTargetTouchKey(KeyAt(_screen, "Keys/Key2"));
    UIYesNoPopup& lower = Ask(_canvas);
    Step();
    EXPECT_FALSE(_screen.IsShown());
    EXPECT_EQ(CursorKey(), "No");
    // Moving off the default No gives the lower window a choice of its own, which the cursor must
    // find again once the upper one closes.
    Cursor().SetCursorToTargetTouchKey(*lower.YesButton);

    UIYesNoPopup& upper = Ask(lower.ThisCanvas());
    Step();
    EXPECT_EQ(UIGlobalContext::ActiveCanvas.back(), upper.ThisCanvas());
    upper.NoClicked();
    Step();
    // Still 0, since the lower window remains open and holds the pause.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Cursor().CurrentTouchKey(), lower.YesButton);

    lower.YesClicked();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(_screen.IsShown());
    EXPECT_EQ(CursorKey(), "Key2");
    EXPECT_THAT(UIGlobalContext::ActiveCanvas, IsEmpty());
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/OpenPopup", "ui/OpenPopup", "ui/ClosePopup"));
}

TEST_F(WindowTest, WhereWindowsDoNotPauseTheyDoNotDimEither) {
    UIGlobalContext::ShowPopupBackground = false;
    const UIYesNoPopup& dialog = Ask(nullptr);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(dialog.BackgroundImage->IsEnabled());
}

TEST_F(WindowTest, TwoFingersInOneFrameOpenOneWindowAndAnswerItOnce) {
    Ref<UIYesNoPopup> dialog;
    int yeses = 0;
    for (const char* path : {"Keys/Key1", "Keys/Key2"})
        KeyAt(_screen, path).onActionPressed.AddListener(&_screen, [&] { dialog = Ask(_canvas); });
    // Both taps fall before a Step, so the two listeners compete within the same frame and one
    // window must be the result.
    Fingers::Tap(*_screen.Find("Keys/Key1"), 0);
    Fingers::Tap(*_screen.Find("Keys/Key2"), 1);
    Step(2);
    ASSERT_EQ(UIGlobalContext::ActivePopups(), 1);

    dialog->onYesClicked.AddListener(&_screen, [&] { ++yeses; });
    Fingers::Tap(dialog->YesButton->GetNode(), 0);
    Fingers::Tap(dialog->YesButton->GetNode(), 1);
    Step(2);
    EXPECT_EQ(yeses, 1);
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 0);
}

TEST_F(WindowTest, AWindowThatDiesBeforeItsFirstFrameClosesNoOther) {
    UIYesNoPopup& open = Ask(_canvas);
    Step();
    // Destroyed before a Step has run, so it must take no pause or canvas entry away from the
    // window that is open.
    Ask(open.ThisCanvas()).GetNode().DestroyNow();
    Step();
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 1);
    EXPECT_EQ(UIGlobalContext::ActiveCanvas.size(), 1u);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(WindowTest, EscapeClosesOnlyTheTopmostWindow) {
    UIYesNoPopup& lower = Ask(_canvas);
    Step();
    Ask(lower.ThisCanvas());
    Step();
    Fingers::Hold("Escape");
    // Several frames pass with the key still held, which would close the lower window too if one
    // press counted again in each frame.
    Step(5);
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 1);
    EXPECT_FALSE(Input::IsHeld("Escape")) << "or the screen below would ask whether to leave";
}

TEST_F(WindowTest, TheAuditPassesTheDialogAndFindsWhatIsWrong) {
    UIYesNoPopup& dialog = Ask(_canvas, "Are you sure you want to leave the dungeon?");
    Step();
    EXPECT_THAT(playtest::Onlooker::Faults(), IsEmpty());

    dialog.GetNode().DestroyNow();
    SpawnCanvas(R"(A: {extends: ui/Key, Position: [-600, 0], Text: Averyveryverylongwordthatneverendsatall},
                   Wall: {extends: ui/Key, GamepadButtonName: AttackButton},
                   Z: {extends: ui/Key, Position: [600, 0], Size: [60, 100]})");
    // ElementsAre fixes the order and the number as well: one text cut off, then two faults of Z,
    // and nothing else.
    EXPECT_THAT(playtest::Onlooker::Faults(),
                ElementsAre(HasSubstr("is cut off"), HasSubstr("Z: is smaller"), HasSubstr("Z: the cursor cannot")));
}

} // namespace
