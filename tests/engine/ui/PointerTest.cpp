/*
 * Sends finger, key and text input to interface controls and checks which of them reacts and with
 * what value. Input is sent first and Step then moves the game on, so a whole tap or several moves
 * can fall within one frame.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchControl.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace {

using PointerTest = EngineTest;

TEST_F(PointerTest, OnlyTheFrontMostLiveTargetIsPressed) {
    const auto spawnButton = [](const char* order) -> Button& {
        return Spawn(fmt::format("components: {{Canvas: {{Order: {}}}, Button: }}", order)).Require<Button>();
    };
    Button& front = spawnButton("2");
    Button& back = spawnButton("1");
    std::string clicks;
    front.onClick.AddListener(&front, [&] { clicks += "front "; });
    back.onClick.AddListener(&back, [&] { clicks += "back "; });

    // Aimed at back, but front covers the same spot with the higher Order and takes the tap.
    Fingers::Tap(back.GetNode());
    Step();
    EXPECT_TRUE(front.IsPressed()) << "a tap within one frame is held for that frame";
    Step();
    front.GetNode().Require<Canvas>().SetEnabled(false);
    Fingers::Tap(back.GetNode());
    Step(2);
    // Destroy leaves the node until the next step, so the tap can still aim at it but must not
    // click.
    back.GetNode().Destroy();
    Fingers::Tap(back.GetNode());
    Step(2);
    EXPECT_EQ(clicks, "front back ");
}

TEST_F(PointerTest, JoystickAndTouchpadEachFollowTheirOwnFinger) {
    Spawn(R"(
        components: {Canvas: }
        children:
          Pad: {components: {Touchpad: {ControlName: Pad, UnitSpeed: 1}}}
          Stick:
            components: {Element: {Anchor: Left, Size: [600, 0]}, Joystick: {ControlName: Stick, Base: B, Knob: B/K, Reach: 150}}
            children: {B: {extends: ui/Box, Size: 300, children: {K: {extends: ui/Box, Size: 90}}}})");
    Fingers::Down({100, 100}, 0);
    Fingers::Down({900, 300}, 1);
    Fingers::Down({200, 500}, 2);
    Fingers::Move({100, 150}, 0);
    Fingers::Move({920, 300}, 1);
    // Finger 2 came down on the stick while finger 0 held it, so its move must not count.
    Fingers::Move({0, 500}, 2);
    Step();
    // The values fit a canvas scale of 2/3: Reach 150 is 100 pixels, so 50 up is 0.5, and 20
    // pixels on the pad are 30 units. The pad's axis is a speed, hence the product with the frame
    // time.
    EXPECT_NEAR(TouchControl::Axis("Stick").y, 0.5f, 0.001f);
    EXPECT_NEAR(TouchControl::Axis("Pad").x * Time::Delta(), 30, 0.01f);

    // Far out over the pad the finger still belongs to the stick, whose axis stops at 1.
    Fingers::Move({1200, 100}, 0);
    Step();
    EXPECT_NEAR(TouchControl::Axis("Stick").x, 1, 0.001f);
    EXPECT_EQ(TouchControl::Axis("Pad"), Vec2(0));

    Fingers::Up(0);
    Step();
    EXPECT_EQ(TouchControl::Axis("Stick"), Vec2(0));
}

TEST_F(PointerTest, ASliderFollowsTheFingerBeyondItsEnds) {
    Node& canvas = Spawn("{components: {Canvas: }, children: {Slider: {extends: ui/Slider, Min: 1, Max: 3}}}");
    auto& slider = canvas.Child(0).Require<Slider>();
    std::vector<float> values;
    slider.onValueChanged.AddListener(&slider, [&](float value) { values.push_back(value); });
    Fingers::Down(Fingers::MiddleOf(slider.GetNode()));
    Fingers::Move({1270, 10});
    Fingers::Move({1279, 10});
    Step();
    // The middle of 1 to 3 is 2; the second move past the end changes nothing and raises no event.
    EXPECT_THAT(values, testing::ElementsAre(testing::FloatNear(2, 0.001f), 3));
}

TEST_F(PointerTest, AFieldCountsCharactersAndKeepsTheKeyboardWhileItHasTheFocus) {
    Node& canvas = Spawn("{components: {Canvas: }, children: {Field: {extends: ui/Field, MaxLength: 12}}}");
    auto& field = canvas.Child(0).Require<TextField>();
    Fingers::Tap(field.GetNode());
    Step(2);
    // The tag counts as 8 typed characters, so éñüß reaches the limit of 12 and x is dropped;
    // Backspace then takes ß. Counted in bytes, the text would be full after ñ.
    Input::Send(TextEvent{"<size=9>éñüßx"});
    Fingers::Press("Backspace");
    Fingers::Hold("Space");
    Step();
    EXPECT_EQ(field.TextLabel->PlainText(), "<size=9>éñü");
    EXPECT_FALSE(Input::IsButtonHeld("AttackButton"));

    Fingers::Press("Return");
    Step();
    Input::Send(TextEvent{"y"});
    Step();
    EXPECT_EQ(field.Text(), "<size=9>éñü");
    EXPECT_FALSE(Input::HasTextFocus());
}

} // namespace
