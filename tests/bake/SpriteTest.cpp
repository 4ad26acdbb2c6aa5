/*
 * Bakes a small sheet of SVG symbols in a temporary folder and checks the pictures and border data
 * that come out, decoding the PNG bytes to look at single pixels.
 */
#include "bake/image/Png.h"
#include "bake/sprite/SpriteBaker.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <gmock/gmock.h>

namespace {

std::map<std::string, std::string> Bake(const std::string& symbols) {
    const TemporaryFolder content;
    WriteFile(content.Path() / "sprites/Shared.defs",
              R"(<defs><rect id="box" width="8" height="4" fill="currentColor"/></defs>)");
    WriteFile(content.Path() / "sprites/ui/Sheet.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg"><?include ../Shared.defs?>)" + symbols + "</svg>");
    bake::Job job({.Content = content.Path()}, "sprites/ui/Sheet.svg", "ui/Sheet");
    bake::BakeSprites(job);
    return job.Outputs();
}

TEST(Sprites, EachSymbolBecomesAPictureOfItsOwnSizeWithItsBorders) {
    const auto files =
        Bake(R"(<symbol id="Red" viewBox="0 0 8 4" data-border="1 2 3 0"><use href="#box" color="red"/></symbol>
                               <symbol id="Blue" viewBox="0 0 8 8"><use href="#box" color="blue"/></symbol>)");
    // Two pictures and one border file: Blue has no data-border and so gets no yaml.
    EXPECT_EQ(files.size(), 3u);
    EXPECT_EQ(bake::DecodePng(files.at("sprites/ui/Red.png")).At(7, 3), Color(1, 0, 0, 1));
    // The shared box is 8 by 4, so row 7 of Blue's 8 by 8 picture lies below it and must be
    // transparent.
    EXPECT_EQ(bake::DecodePng(files.at("sprites/ui/Blue.png")).At(7, 7).a, 0);
    EXPECT_THAT(files.at("sprites/ui/Red.yaml"), testing::HasSubstr("[1, 2, 3, 0]"));

    EXPECT_THROW(Bake(R"(<symbol id="Sizeless"></symbol>)"), ContentError);
}

} // namespace
