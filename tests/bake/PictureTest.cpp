/*
 * Renders small solids and portraits from recipes written in the tests, then checks single pixels
 * whose place can be worked out from the shapes. Solids go through the studio, portraits through a
 * baking job on a temporary content folder. Both kinds of picture are read back from PNG, so the
 * encoding is tested along with the drawing.
 */
#include "bake/image/Png.h"
#include "bake/picture/Studio.h"
#include "bake/portrait/PortraitBaker.h"
#include "bake/solid/SolidBaker.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <gmock/gmock.h>

using namespace bake;
using namespace testing;

namespace {

/// A picture 40 pixels a side of the square from -1 to 1, looking along +z.
Image PictureOf(const std::string& shapes) {
    Job job({}, "", "");
    picture::Materials materials(job);
    const DataNode recipes = DataNode::Parse("{defaults: {ao: 0}, models: {Subject: " + shapes + "}}", "test.yaml");
    return DecodePng(EncodePng(Photograph(BuildSolids(recipes).at("Subject"), {.Size{40}}, materials)));
}

/// The portraits of these people, who share the given features.
std::map<std::string, std::string> PortraitsOf(const std::string& people, const std::string& features) {
    // The folder lasts only for this call; the outputs are returned by value and outlive it.
    const TemporaryFolder content;
    WriteFile(content.Path() / "Features.yaml", features);
    WriteFile(content.Path() / "People.yaml",
              "{features: [Features.yaml], colors: {ground: '#000000'}, people: " + people + "}");
    Job job({.Content = content.Path()}, "People.yaml", "People");
    BakePortraits(job);
    return job.Outputs();
}

} // namespace

TEST(PictureTest, TheNearerThingHidesTheFartherAndShadesItAwayFromTheLight) {
    const Image picture = PictureOf(R"([
        {box: [0.4, 0.4, 0.1], at: [-0.4, 0.3, -0.45], color: '#ff0000'},
        {box: [1.8, 1.8, 0.1], centered: true, color: '#808080'}])");

    // The centre of pixel 0 is at -0.975, outside the slab, which ends at -0.9.
    EXPECT_EQ(picture.At(0, 0).a, 0);
    // Pixel 12, 10 is at about -0.38, 0.48, inside the red block. The view runs along +z, so the
    // block at -0.45 is nearer than the slab.
    EXPECT_GT(picture.At(12, 10).r, 2 * picture.At(12, 10).g) << "the red block is up and to the left";
    EXPECT_LT(picture.At(19, 19).g, 0.75f * picture.At(28, 10).g) << "its shadow falls down and to the right";
}

TEST(PictureTest, OnlyWhatGlowsHasAHalo) {
    // The box ends at 0.5 and pixel 30 is centred at 0.525, so any alpha there comes from the
    // halo.
    EXPECT_EQ(PictureOf("{box: [1, 1, 1], centered: true, paint: {glow: 0}}").At(30, 20).a, 0);
    EXPECT_GT(PictureOf("{box: [1, 1, 1], centered: true, paint: {glow: 1}}").At(30, 20).a, 0.1f);
}

TEST(PortraitTest, FeaturesTakeTheWearersColoursAndLieInTheirLayers) {
    // The cap is named before the head, so it can only cover it if the layers, not the order of
    // wearing, decide what lies on top.
    const auto files = PortraitsOf("[{wears: Cap Head, skin: '#ff0000', cloth: '#0000ff'}]", R"(
Cap: {hat: [{solid: '0,60! 90,60! 90,140! 0,140!', sym: true, paint: cloth}]}
Head: {face: [{solid: 'oval 0,170 80,110', paint: skin}, {fill: 'oval 0,300 190,60', paint: '#00ff00'}]})");
    const Image picture = DecodePng(files.at("sprites/portraits/Portrait1.png"));

    EXPECT_GT(picture.At(170, 110).b, 0.5f) << "the cap lies over the head";
    EXPECT_GT(picture.At(190, 200).r, 0.5f);
    // The head ends at 170 + 110 = 280 and the green oval runs from 240 to 360. Both cover 265,
    // while at 310 there is only the oval, which must not show.
    EXPECT_GT(picture.At(190, 265).g, 0.5f);
    EXPECT_LT(picture.At(60, 310).g, 0.1f) << "a glaze stays within its solid";
}

TEST(PortraitTest, ASlipInAFeatureIsAnErrorWithFileAndLine) {
    for (const char* fault :
         {"{hut: []}", "{with: [Tail]}", "{hat: [{solid: '1,2 3', paint: ground}]}",
          "{hat: [{solid: '1,2 3,4 5,1', paint: puce}]}", "{hair: [{locks: ['1,2 3,4'], count: 3}]}"}) {
        EXPECT_THAT([&] { PortraitsOf("[{wears: Head}]", std::string("\nHead: ") + fault); },
                    ThrowsMessage<ContentError>(StartsWith("content/Features.yaml:2: ")))
            << fault;
    }
}
