#pragma once

#include "engine/core/Math.h"

#include <memory>

class Music;
class Sound;

/// The loudspeakers, through SDL2_mixer: a number of channels for sounds and one stream of music.
class AudioDevice {
public:
    static constexpr int CHANNEL_COUNT = 32;

    /// Null when the machine has no sound device.
    static std::unique_ptr<AudioDevice> Open();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// `gains` are for the left and the right speaker.
    void Start(int channel, Sound& sound, Vec2 gains, bool isLooping);
    void Adjust(int channel, Vec2 gains, bool isPaused);
    void Stop(int channel);
    bool IsBusy(int channel) const;

    /// Fades out what plays, then loops `music`; with none, falls silent.
    void SwitchMusic(std::shared_ptr<Music> music);
    /// Called each frame.
    void UpdateMusic(float gain, bool isPaused);

private:
    struct Stream;

    AudioDevice();

    std::unique_ptr<Stream> _stream;
    std::shared_ptr<Music> _nextMusic;
};
