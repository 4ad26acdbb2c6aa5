/*
 * Checks how sound lists are filled and searched, how position sets the gain of the two channels,
 * and which sounds start. The fixture's sound log collects the names of started sounds, and taking
 * them also covers playback without a working device. UseDriver restarts the audio system in the
 * middle of a test.
 */
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SoundLog.h"

#include <cstdlib>

using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    static SoundList ListOf(std::string_view yaml) {
        SoundList list;
        list.Load(DataNode::Parse(yaml, "test.yaml"));
        return list;
    }

    static void UseDriver(const char* driver) {
        // SDL reads this variable when its audio starts, so it has to be set before the restart.
        // It stays set for the rest of the process.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::ShutDown();
        Audio::StartUp(true);
    }

    SoundLog _sounds;
};

TEST_F(AudioTest, APatternListsAllVariantsAndOneThatMatchesNothingIsAnError) {
    const SoundList list = ListOf("[hero/Block*, ui/Select]");
    // The pattern fills the first three places and Select the fourth. Find takes a name without
    // its folder, but not the mere beginning of one.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[2].Name(), "hero/Block3");
    EXPECT_EQ(list.Find("Select").Name(), "ui/Select");
    EXPECT_THROW(list.Find("Block"), std::runtime_error);
    EXPECT_THROW(ListOf("hero/Whistle*"), ContentError);
}

TEST_F(AudioTest, APlacedSoundIsLouderOnItsSideAndFadesOutAtItsRange) {
    Spawn("{rotation: [0, 90, 0], components: {AudioListener: {}}}");
    auto& source = Spawn("components: {AudioSource: {Range: 20}}").Require<AudioSource>();
    // The source stays where the last call put it, so the final check without placing still runs
    // at 25, beyond the range of 20.
    const auto gainsAt = [&](Vec3 position) {
        source.GetNode().SetPosition(position);
        return source.Gains();
    };
    EXPECT_EQ(gainsAt({0, 0, 0}), Vec2(1));
    EXPECT_GT(gainsAt({0, 0, 5}).x, 2 * gainsAt({0, 0, 5}).y); // Facing east, north is on the left.
    EXPECT_LT(gainsAt({12, 0, 0}).x, gainsAt({6, 0, 0}).x);
    EXPECT_EQ(gainsAt({25, 0, 0}), Vec2(0));
    source.IsPlaced = false;
    EXPECT_EQ(source.Gains(), Vec2(1));
}

TEST_F(AudioTest, TheSameSoundsStartWithADeviceAndWithout) {
    const LogCapture log;
    for (const char* driver : {"dummy", "none-such"}) {
        UseDriver(driver);
        Node& portal = Spawn("components: {AudioSource: {Clip: world/PortalHum, Loop: true, PlayOnEnable: true}}");
        portal.Require<AudioSource>().PlayRandom(ListOf("hero/Die"));
        // An empty list starts nothing and adds no line to the log.
        portal.Require<AudioSource>().PlayRandom({});
        Audio::PlayMusic(Asset<Music>("Town"));
        Step();
        portal.DestroyNow();
        Step();
        EXPECT_THAT(_sounds.Take(), ElementsAre("world/PortalHum", "hero/Die", "Town")) << driver;
    }
}

TEST_F(AudioTest, ADamagedSoundIsReported) {
    AddAsset("sounds/Torn.ogg", "OggS and then nothing of use");
    UseDriver("dummy");
    EXPECT_THROW(Audio::PlayOneShot(Asset<Sound>("Torn")), ContentError);
}
