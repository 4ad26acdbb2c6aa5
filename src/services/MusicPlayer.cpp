/*
 * Plays the chosen music without restarting a piece that is already on, and turns the two volume
 * settings into mixer decibels. The stored levels are applied on the first frame.
 */
#include "services/MusicPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"

namespace {

float DecibelsOf(float level) {
    // Level 1 gives 0 dB, 0.5 about -6 dB, and 0 negative infinity, which is silence. The clamp
    // keeps a level above 1 from amplifying.
    return 20 * std::log10(Clamp01(level));
}

} // namespace

void MusicPlayer::Describe(Fields& fields) {
    fields("MainMenuClip", MainMenuClip);
    fields("BossFightClip", BossFightClip);
    fields("DeathClip", DeathClip);
    fields("VictoryClip", VictoryClip);
    fields("TownClip", TownClip);
    fields("DungenoClips", DungenoClips);
}

void MusicPlayer::SetMusicLevel(float sliderValue) const {
    Audio::SetDecibels(Audio::Mixer::MusicVolume, DecibelsOf(sliderValue));
}

void MusicPlayer::SetEffectsLevel(float sliderValue) const {
    Audio::SetDecibels(Audio::Mixer::EffectsVolume, DecibelsOf(sliderValue));
}

void MusicPlayer::ApplyStoredLevels() const {
    SetMusicLevel(GameGlobalData::Settings.MusicVolume);
    SetEffectsLevel(GameGlobalData::Settings.SoundsVolume);
}

void MusicPlayer::PlayDungeonClip() const {
    // Areas count from 1 and the clips from 0; at() throws for an area without a clip.
    Play(DungenoClips.at(AdventureProgressManager::CurrentArea - 1));
}

void MusicPlayer::Play(const Asset<Music>& clip) {
    if (Audio::CurrentMusic() != clip)
        Audio::PlayMusic(clip);
}
