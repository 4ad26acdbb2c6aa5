/*
 * Sends raw events and checks what the game can read after the next Step. Events sent before one
 * Step belong to the same frame, so the place of the Step calls decides what a test shows.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using InputTest = EngineTest;

TEST_F(InputTest, APressShorterThanAFrameStillCounts) {
    // Press and release both arrive before the frame, yet the button reads as held for that one
    // frame.
    Input::Send(ControlEvent{"Pad.A", true});
    Input::Send(ControlEvent{"Pad.A", false});
    Step();
    EXPECT_TRUE(Input::IsButtonHeld("UIActionButton"));
    Step();
    EXPECT_FALSE(Input::IsButtonHeld("UIActionButton"));
}

TEST_F(InputTest, TypedKeysFireNoButtonEvenAfterTheFocusHasGone) {
    Input::SetTextFocus(true);
    Input::Send(ControlEvent{"Return", true});
    Step();
    EXPECT_EQ(Input::Typing().size(), 1u);
    EXPECT_FALSE(Input::IsButtonHeld("UIActionButton"));

    Input::SetTextFocus(false);
    // The key went down while text had the focus, so its repeat must not count as a new press.
    Input::Send(ControlEvent{.Name = "Return", .IsRepeat = true});
    Step();
    EXPECT_FALSE(Input::IsButtonHeld("UIActionButton"));
}

TEST_F(InputTest, LosingTheWindowLiftsEverything) {
    Input::Send(ControlEvent{"W", true});
    Input::Send(StickEvent{StickEvent::Side::Left, {0, 1}});
    Input::Send(FingerEvent{FingerEvent::Change::Down, 3, {10, 10}});
    Step();
    EXPECT_EQ(Input::LeftStick(), Vec2(0, 1));

    Input::ReleaseAll();
    Step();
    EXPECT_FALSE(Input::IsHeld("W"));
    EXPECT_EQ(Input::LeftStick(), Vec2(0));
    // The finger put down earlier is reported as lifted, so whoever follows it sees it end.
    ASSERT_EQ(Input::FingerEvents().size(), 1u);
    EXPECT_EQ(Input::FingerEvents()[0].What, FingerEvent::Change::Up);
}
