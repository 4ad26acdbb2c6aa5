/*
 * Checks how tags are parsed, how typed text is kept from being read as tags, and how a label
 * wraps and shrinks to fit its box.
 */
#include "engine/ui/Label.h"
#include "engine/ui/text/RichText.h"
#include "support/EngineTest.h"

namespace {

TEST(RichTextTest, TagsNestAndWhatIsNoTagStays) {
    const auto spans =
        ParseRichText("a<color=#FF0000>b<size=50%><color=#00FF00>c</color>d</size></color><sprite=0>", 40);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_FALSE(spans[0].Tint);
    EXPECT_EQ(spans[2].Tint, Color(0, 1, 0, 1));
    // d follows the end of the inner colour, so red is back, and 50% of the base size 40 is 20.
    EXPECT_EQ(spans[3].Tint, Color(1, 0, 0, 1));
    EXPECT_EQ(spans[3].Size, 20);
    EXPECT_EQ(spans[4].Sprite, 0);

    for (const std::string text : {"1 < 2 > 0", "<color=red>", "<size=-4>", "<", "<>", "<b"})
        EXPECT_EQ(WithoutTags(text), text);
}

TEST(RichTextTest, WhatAPlayerTypedIsNeverReadAsATag) {
    // A name must not be able to end its own protection, or the tag after it would be read.
    for (const std::string name : {"<size=900>Al", "</noparse><sprite=0>", "<noparse>"})
        EXPECT_EQ(WithoutTags("<size=20>" + Literal(name) + "</size> Lv. 3"), name + " Lv. 3");
}

using LabelTest = EngineTest;

TEST_F(LabelTest, WrapsThenShrinksThenAdmitsThatItIsCutOff) {
    auto& label = Spawn("{extends: ui/Text, Size: [300, 104], FontSize: 40}").Require<Label>();
    // At size 40 a line is 1.2 * 40 = 48 high, so two fit into 104 and three do not; the blank
    // line counts. One long word shrinks onto a single line, but thirty W break into three and
    // still do not fit.
    const struct {
        std::string Text;
        bool Fits, Shrinks;
        int Lines;
    } cases[] = {{"Žofie", true, false, 1},
                 {"The warden of the prison", true, false, 2},
                 {"One\n\nThree", true, true, 3},
                 {"Incomprehensibility", true, true, 1},
                 {std::string(30, 'W'), false, true, 3}};
    for (const auto& expected : cases) {
        label.Text = expected.Text;
        const TextLayout& layout = label.CurrentLayout();
        EXPECT_EQ(layout.Fits(), expected.Fits) << label.Text;
        EXPECT_EQ(layout.FontSize() < 40, expected.Shrinks) << label.Text;
        EXPECT_EQ(RoundToInt(layout.Bounds().Size().y / (1.2f * layout.FontSize())), expected.Lines) << label.Text;
        EXPECT_LE(layout.Bounds().Size().x, 301) << label.Text;
    }
}

} // namespace
