#include "engine/audio/AudioDevice.h"

#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int FOR_EVER = -1;
constexpr int MUSIC_FADE_MILLISECONDS = 350;
constexpr float LIMITER_KNEE = 0.7f;

/// Rounds off the peaks of many sounds at once, which would otherwise crackle. Runs on the device's thread.
void LimitPeaks(void*, Uint8* bytes, int length) {
    constexpr float ROOM = 1 - LIMITER_KNEE;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float))) {
        if (const float excess = std::abs(sample) - LIMITER_KNEE; excess > 0)
            sample = std::copysign(LIMITER_KNEE + ROOM * std::tanh(excess / ROOM), sample);
    }
}

SDL_RWops* Reader(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

template <class T>
T* Decoded(T* result, const std::string& path) {
    if (!result)
        throw ContentError(fmt::format("{}: this asset is damaged ({})", path, Mix_GetError()));
    return result;
}

void SetGains(int channel, Vec2 gains) {
    const auto level = [](float gain) { return static_cast<Uint8>(RoundToInt(Clamp01(gain) * SDL_MAX_UINT8)); };
    Mix_SetPanning(channel, level(gains.x), level(gains.y));
}

} // namespace

/// A piece that is being decoded, and the bytes that the decoder reads.
struct AudioDevice::Stream {
    std::shared_ptr<Music> Source;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> Decoder;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The library picks its sample converters when it first builds a conversion. Left to chance, the first piece
        // of music decoded found no converter about one launch in thirty, and was taken for damaged; one conversion
        // built here, before the device and its thread start, settles the choice.
        SDL_AudioCVT settling;
        SDL_BuildAudioCVT(&settling, AUDIO_S16SYS, SPEAKERS, SAMPLE_RATE, AUDIO_F32SYS, SPEAKERS, SAMPLE_RATE);
        if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0)
            return std::unique_ptr<AudioDevice>(new AudioDevice);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("There is no sound device, so the game runs silent.");
    return nullptr;
}

AudioDevice::AudioDevice() {
    Mix_AllocateChannels(CHANNEL_COUNT);
    Mix_SetPostMix(LimitPeaks, nullptr);
}

AudioDevice::~AudioDevice() {
    Mix_HaltMusic();
    _stream.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(int channel, Sound& sound, Vec2 gains, bool isLooping) {
    if (!sound._samples)
        sound._samples.reset(Decoded(Mix_LoadWAV_RW(Reader(sound._encoded), SDL_TRUE), sound._path), Mix_FreeChunk);
    Stop(channel); // Stopping forgets a channel's gains, so it comes first.
    SetGains(channel, gains);
    Mix_PlayChannel(channel, sound._samples.get(), isLooping ? FOR_EVER : 0);
}

void AudioDevice::Adjust(int channel, Vec2 gains, bool isPaused) {
    SetGains(channel, gains);
    (isPaused ? Mix_Pause : Mix_Resume)(channel);
}

void AudioDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
}

bool AudioDevice::IsBusy(int channel) const {
    return Mix_Playing(channel) != 0;
}

void AudioDevice::SwitchMusic(std::shared_ptr<Music> music) {
    _nextMusic = std::move(music);
    if (Mix_FadingMusic() != MIX_FADING_OUT)
        Mix_FadeOutMusic(MUSIC_FADE_MILLISECONDS);
}

void AudioDevice::UpdateMusic(float gain, bool isPaused) {
    if (Mix_FadingMusic() == MIX_NO_FADING) // Setting the volume would interrupt the fade's own steps.
        Mix_VolumeMusic(RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME));
    (isPaused ? Mix_PauseMusic : Mix_ResumeMusic)();
    if (!_nextMusic || Mix_PlayingMusic())
        return;
    Mix_Music* decoder = Decoded(Mix_LoadMUS_RW(Reader(_nextMusic->_encoded), SDL_TRUE), _nextMusic->_path);
    _stream = std::make_unique<Stream>(Stream{std::move(_nextMusic), {decoder, Mix_FreeMusic}});
    Mix_PlayMusic(decoder, FOR_EVER);
}
