/*
 * Checks a fading message, a filling bar and a cooldown key by spawning each from a small inline
 * scene, calling its methods and letting simulated time run before looking at what it shows.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/KitTest.h"
#include "ui/kit/UIFillImage.h"
#include "ui/kit/UIMainMessage.h"
#include "ui/kit/UITouchAction.h"

namespace {

using WidgetTest = KitTest;

TEST_F(WidgetTest, AMessageFadesInHoldsFadesOutAndANewOneStartsOver) {
    auto& message = Spawn("{components: {UIFader: , UIMainMessage: {MainMessageText: Text}}, "
                          "children: {Text: {extends: ui/Text}}}")
                        .Require<UIMainMessage>();
    const Label& label = *message.MainMessageText;
    message.ShowMessage("First", 80, 0.5f, 0.5f, 0.5f);
    // The three half seconds are fade in, hold and fade out, so samples every 0.25 s end at 1.25
    // s, halfway down the last slope.
    for (const float opacity : {0.5f, 1.0f, 1.0f, 1.0f, 0.5f}) {
        RunFor(0.25);
        EXPECT_NEAR(label.Tint.a, opacity, 0.08f);
    }
    message.ShowMessage("Second", 80, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(label.Tint.a, 0);
    RunFor(1.4);
    EXPECT_TRUE(label.IsRunning());
    RunFor(0.2);
    EXPECT_FALSE(label.IsRunning());
}

TEST_F(WidgetTest, ABarGoesOnFromWhatItShowsAndAResetStopsIt) {
    Node& node = Spawn("{extends: ui/Image, components: {UIFillImage: }}");
    auto& bar = node.Require<UIFillImage>();
    const float& fill = node.Require<Image>().Fill;
    bar.Refresh(50, 100);
    RunFor(0.5);
    EXPECT_NEAR(fill, 0.75f, 0.001f);
    bar.Refresh(25, 100);
    RunFor(0.5);
    // Halfway from the 0.75 then shown to the new 0.25; a sweep begun at the old target of 0.5
    // would read 0.375 here.
    EXPECT_NEAR(fill, 0.5f, 0.001f);
    bar.Reset(90, 100);
    RunFor(1);
    EXPECT_FLOAT_EQ(fill, 0.9f);
}

TEST_F(WidgetTest, ACooldownRunsInGameTimeAndNotOnAHiddenKey) {
    Node& node = Spawn("{components: {Element: {Size: 200}, UITouchAction: {CooldownMask: Mask}}, "
                       "children: {Mask: {extends: ui/Image}}}");
    auto& key = node.Require<UITouchAction>();
    Step();
    key.StartCooldown(2);
    RunFor(1);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(key.CooldownProgress(), 0.5f, 0.001f);
    // Half of the 200 high element, as one of the two seconds has passed.
    EXPECT_NEAR(node.Child(0).LocalPosition().y, 100, 0.2f);

    key.Reset();
    node.SetActive(false);
    key.StartCooldown(2);
    EXPECT_EQ(key.CooldownProgress(), 1);
}

} // namespace
