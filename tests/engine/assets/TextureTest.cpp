/*
 * Checks that TakeChanges hands on the band of rows written since the previous call and then
 * forgets it, so the order of the calls matters.
 */
#include "engine/assets/Texture.h"

#include <gmock/gmock.h>

namespace {

TEST(TextureTest, ACanvasHandsOnOnlyTheRowsWrittenSinceItWasLastHandedOn) {
    constexpr int SIDE = 16;
    Texture canvas(SIDE, SIDE);
    EXPECT_EQ(canvas.TakeChanges(false).Levels.size(), 1u) << "a new canvas is whole";
    EXPECT_TRUE(canvas.TakeChanges(false).Levels.empty());

    const std::vector<std::uint8_t> white(4 * 3 * 2, 255);
    canvas.Write(2, 5, 3, 2, white);
    canvas.Write(9, 9, 3, 2, white);
    // The writes touch rows 5 to 6 and 9 to 10. They come back as one full-width band from row 5
    // with 10 - 5 + 1 = 6 rows, including the untouched ones between.
    const Texture::Changes rows = canvas.TakeChanges(false);
    ASSERT_EQ(rows.Levels.size(), 1u);
    EXPECT_EQ(rows.Top, 5);
    EXPECT_EQ(rows.Levels[0].Width, SIDE);
    EXPECT_EQ(rows.Levels[0].Height, 6);
    EXPECT_EQ(rows.Levels[0].At(2, 0), glm::u8vec4(255));
    EXPECT_EQ(rows.Levels[0].At(11, 5), glm::u8vec4(255));
    EXPECT_EQ(rows.Levels[0].At(5, 5), glm::u8vec4(0));

    canvas.Write(0, SIDE - 1, 3, 2, white);
    EXPECT_EQ(canvas.TakeChanges(false).Levels[0].Height, 1) << "nothing beyond its last row";
    EXPECT_EQ(canvas.TakeChanges(true).Levels[0].Height, SIDE) << "a new copy is whole";
}

} // namespace
