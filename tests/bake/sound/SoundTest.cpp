/*
 * Synthesizes sounds from YAML recipes written inline and measures the samples: loudness, peak,
 * frequency and length. A recipe goes through the recipe book and becomes a signal for a given
 * seed. The last test also encodes signals to Ogg and reads them back, since lossy coding changes
 * the peaks.
 */
#include "bake/sound/OggEncoder.h"
#include "bake/sound/RecipeBook.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <sndfile.hh>

#include <gmock/gmock.h>

namespace bake {
namespace {

std::map<std::string, Recipe> Read(std::string_view yaml) {
    RecipeBook book;
    book.Read(DataNode::Parse(yaml, "test.yaml"));
    return book.Recipes();
}

Signal Play(const std::string& sound, std::uint64_t seed = 1) {
    return Synthesize(Read("sounds: {Test: " + sound + "}").at("Test"), seed);
}

// Counts the upward zero crossings, one for each cycle, and divides by the duration. This suits a
// plain wave like the sine below; overtones or noise could cross zero more often.
float Frequency(const Signal& signal) {
    int rises = 0;
    for (size_t i = 1; i < signal.size(); ++i)
        rises += signal[i - 1] < 0 && signal[i] >= 0;
    return static_cast<float>(rises) * SAMPLE_RATE / static_cast<float>(signal.size());
}

TEST(SoundTest, EverySourceComesOutAtItsLoudnessAndNoneClips) {
    for (const std::string source : {"wave: sine", "wave: saw", "noise: pink", "voice: ao", "strike: [1, 2.7]"}) {
        EXPECT_NEAR(Loudness(Play("{loudness: -26, " + source + "}"), 0.12f), GainOfDecibels(-26), 0.002f) << source;
        EXPECT_LT(Peak(Play("{loudness: 6, " + source + "}")), 0.81f) << source;
    }
}

TEST(SoundTest, VariantsDifferAndEachIsRepeatable) {
    const std::string sound = "{variants: 2, wave: sine}";
    EXPECT_EQ(Play(sound, 1), Play(sound, 1));
    EXPECT_NE(Play(sound, 1), Play(sound, 2));
}

TEST(SoundTest, ALoopHasItsExactLengthAndNoStepAtTheSeam) {
    const Signal loop = Play("{loop: 0.5, wave: sine, hz: 100.5, length: 0.8, shape: [0, 1, 1, 0]}");
    ASSERT_EQ(loop.size(), SampleCount(0.5f));
    // The end must be well away from zero, or a loop that faded out at the seam would pass the
    // next check without being continuous. At 100.5 Hz half a second holds 50.25 cycles, so the
    // wave does not close by itself.
    EXPECT_GT(std::abs(loop.back()), Peak(loop) / 4);
    EXPECT_NEAR(loop.front(), loop.back(), Peak(loop) / 20);
}

TEST(SoundTest, AFamilyScalesItsKitsOnTopOfTheirPresets) {
    const auto recipes = Read(R"(
        presets: {Hum: {wave: sine, hz: 400, pitch: 3}}
        members: {Hit: {}}
        kits: {Throat: {Hit: {use: Hum, stretch: 2}}, Feet: {Step: {use: Hum}}}
        families: {Ogre: {Throat: {size: 2}, Feet: {}}})");
    const Signal hit = Synthesize(recipes.at("Ogre/Hit"), 1);
    // 400 Hz raised by the preset's pitch of 3 and lowered by the family's size of 2 gives 400 * 3
    // / 2 = 600.
    EXPECT_NEAR(Frequency(hit), 600, 5);
    EXPECT_NEAR(static_cast<float>(hit.size()) / SAMPLE_RATE, 0.6f, 0.08f);
}

TEST(SoundTest, SlipsInARecipeAreErrors) {
    for (const char* sound : {"{use: Nothing}", "{wave: sine, hertz: 3}", "{length: 1}", "{voice: xyz}",
                              "{wave: sine, hz: [100, 0]}", "{layers: [{wave: sine}], hz: 200}"})
        EXPECT_THROW(Play(sound), ContentError) << sound;
}

Signal Decoded(const std::string& ogg) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "sound.ogg", ogg);
    // The handle is declared after the folder, so it closes before the folder is destroyed.
    SndfileHandle file((folder.Path() / "sound.ogg").string());
    Signal samples(static_cast<size_t>(file.frames() * file.channels()));
    file.read(samples.data(), std::ssize(samples));
    return samples;
}

TEST(SoundTest, AnEncodedSoundStaysBelowFullScale) {
    // A struck click that the limiter holds at its ceiling: lossy encoding rings past it on such edges.
    Signal click(SampleCount(0.3f), 0.0f);
    for (size_t i = 0; i < click.size(); ++i)
        click[i] = (i / 3) % 2 == 0 ? 0.8f : -0.8f;
    for (const Signal& sound : {click, Play("{loudness: 6, strike: [1, 2.7]}")}) {
        const Signal decoded = Decoded(EncodeOgg({sound}));
        ASSERT_FALSE(decoded.empty());
        // Half a decibel below full scale is about 0.94, and the -6 dB floor is about 0.5.
        EXPECT_LT(Peak(decoded), GainOfDecibels(-0.5f));
        EXPECT_GT(Peak(decoded), GainOfDecibels(-6)) << "softened more than it needed";
    }
}

} // namespace
} // namespace bake
