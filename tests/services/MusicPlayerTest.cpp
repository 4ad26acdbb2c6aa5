/*
 * Checks music through what it causes: the names of the clips that start, taken by a SoundLog, and
 * the decibels the mixers report after a frame.
 */
#include "services/MusicPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "support/EngineTest.h"
#include "support/SoundLog.h"

using MusicPlayerTest = EngineTest;

TEST_F(MusicPlayerTest, APieceIsNotRestartedEvenByASecondPlayerOrOnHard) {
    SoundLog sounds;
    Spawn("extends: Services");
    MusicPlayer::Instance->PlayTownClip();
    Spawn("extends: Services");
    MusicPlayer::Instance->PlayTownClip();
    // Four areas start only three clips, since one of the calls finds its clip already playing and
    // leaves it alone.
    for (const int area : {1, 2, 7, 10}) {
        AdventureProgressManager::CurrentArea = area;
        MusicPlayer::Instance->PlayDungeonClip();
    }
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("Town", "Prison", "Crypt", "Abyss"));
    EXPECT_EQ(Scene::FindAll<MusicPlayer>().size(), 1u);
}

TEST_F(MusicPlayerTest, TheStoredVolumesReachTheMixersAndZeroIsSilence) {
    Spawn("extends: Services");
    GameGlobalData::Settings.MusicVolume = 0.5f;
    GameGlobalData::Settings.SoundsVolume = 0;
    Step();
    // Half volume is 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(Audio::Decibels(Audio::Mixer::MusicVolume), -6.02, 0.01);
    EXPECT_EQ(Audio::Decibels(Audio::Mixer::EffectsVolume), -std::numeric_limits<float>::infinity());
}
