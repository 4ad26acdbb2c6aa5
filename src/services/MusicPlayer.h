#pragma once

#include "engine/audio/Music.h"
#include "engine/scene/Lasting.h"

/// Chooses the music, which plays on across scenes, and applies the two volume settings.
class MusicPlayer : public Lasting<MusicPlayer> {
public:
    Asset<Music> MainMenuClip;
    Asset<Music> BossFightClip;
    Asset<Music> DeathClip;
    Asset<Music> VictoryClip;
    Asset<Music> TownClip;
    /// One for each area, Normal and Hard.
    std::vector<Asset<Music>> DungenoClips;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { ApplyStoredLevels(); }

    /// From 0, which is silence, to 1.
    void SetMusicLevel(float sliderValue) const;
    void SetEffectsLevel(float sliderValue) const;
    void ApplyStoredLevels() const;

    // A piece that is already playing goes on.
    void PlayMainMenuClip() const { Play(MainMenuClip); }
    void PlayBossFightClip() const { Play(BossFightClip); }
    void PlayDeathClip() const { Play(DeathClip); }
    void PlayVictoryClip() const { Play(VictoryClip); }
    void PlayTownClip() const { Play(TownClip); }
    void PlayDungeonClip() const;

private:
    static void Play(const Asset<Music>& clip);
};
