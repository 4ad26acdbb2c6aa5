/*
 * Shares out the device's channels among the sounds that are asked for, with a Voice at the same
 * index for each channel. Start weighs a new sound against the least important voice and either
 * takes over its channel or gives up. Update frees the voices whose channels have ended and passes
 * fresh gains and pauses to the rest. Without a device, volumes, the current music and OnStarted
 * still work, but no voice is ever filled.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

constexpr float INAUDIBLE_GAIN = 0.004f;
/// How much a loop counts against a one-shot of the same gain when a channel must be given up.
constexpr float LOOP_IMPORTANCE = 100;

/// What one channel of the device plays.
struct Voice {
    Asset<Sound> Clip;
    // Null for a sound without a source, or once the source has stopped running; the gains then
    // stay as they last were.
    Ref<AudioSource> Source;
    bool IsOwnClip = false;
    Vec2 Gains{0};
    int StartFrame = 0;

    // A free voice counts -1, below even a silent sound, so free channels are taken first. An own
    // clip with gains of 0.1 and 0.1 counts 20, and so outweighs a one-shot at full gains, which
    // counts 2.
    float Importance() const { return Clip ? (Gains.x + Gains.y) * (IsOwnClip ? LOOP_IMPORTANCE : 1) : -1; }
};

std::unique_ptr<AudioDevice> device;
std::array<Voice, AudioDevice::CHANNEL_COUNT> voices;
std::array<float, 2> mixerDecibels{};
Asset<Music> currentMusic;

float GainOf(Audio::Mixer mixer) {
    // From decibels to a factor: 0 gives 1, -20 gives 0.1 and minus infinity gives 0.
    return std::pow(10.0f, Audio::Decibels(mixer) / 20);
}

// Works only for a reference into `voices` itself, not for a copy, since the index comes from the
// address.
int ChannelOf(const Voice& voice) {
    return static_cast<int>(&voice - voices.data());
}

/// Five arrows that land together would only be one sound, five times too loud.
bool HasJustStarted(const Asset<Sound>& sound) {
    return std::ranges::any_of(
        voices, [&](const Voice& voice) { return voice.Clip == sound && voice.StartFrame == Time::Frame(); });
}

void UpdateVoice(Voice& voice, bool isResting) {
    if (!device->IsBusy(ChannelOf(voice))) {
        voice = {};
        return;
    }
    // A pooled effect that was hidden may be moved to its next use while its last sound still rings.
    if (voice.Source && voice.Source->IsRunning())
        voice.Gains = voice.Source->Gains();
    else
        voice.Source = nullptr;
    const bool isPaused = isResting || (voice.IsOwnClip && voice.Source && voice.Source->IsPaused());
    device->Adjust(ChannelOf(voice), voice.Gains * GainOf(Audio::Mixer::EffectsVolume), isPaused);
}

} // namespace

void Audio::SetDecibels(Mixer mixer, float decibels) {
    mixerDecibels[static_cast<std::size_t>(mixer)] = decibels;
}

float Audio::Decibels(Mixer mixer) {
    return mixerDecibels[static_cast<std::size_t>(mixer)];
}

void Audio::PlayMusic(const Asset<Music>& music) {
    currentMusic = Asset<Music>(music.Name());
    if (OnStarted)
        OnStarted(music.Name());
    if (device)
        device->SwitchMusic(currentMusic.Shared());
}

const Asset<Music>& Audio::CurrentMusic() {
    return currentMusic;
}

void Audio::PlayOneShot(const Asset<Sound>& sound) {
    Start(sound, nullptr, Role::OneShot);
}

void Audio::StartUp(bool wantsDevice) {
    mixerDecibels = {};
    if (wantsDevice)
        device = AudioDevice::Open();
}

void Audio::ShutDown() {
    // The device closes first, so that no channel is playing any more when the voices give up
    // their clips.
    device.reset();
    voices = {};
    currentMusic = {};
}

void Audio::Update(bool isResting) {
    if (!device)
        return;
    device->UpdateMusic(GainOf(Mixer::MusicVolume), isResting);
    for (Voice& voice : voices) {
        if (voice.Clip)
            UpdateVoice(voice, isResting);
    }
}

void Audio::Start(const Asset<Sound>& sound, AudioSource* source, Role role) {
    if (!sound)
        return;
    if (OnStarted)
        OnStarted(sound.Name());
    if (!device)
        return;
    const Voice voice{sound, source, role == Role::OwnClip, source ? source->Gains() : Vec2(1), Time::Frame()};
    // An own clip skips these tests: it may be out of earshot now and come within it later, when
    // Update refreshes its gains.
    if (!voice.IsOwnClip && (voice.Importance() < INAUDIBLE_GAIN || HasJustStarted(sound)))
        return;
    Voice& least = *std::ranges::min_element(voices, {}, &Voice::Importance);
    if (least.Importance() > voice.Importance())
        return;
    device->Start(ChannelOf(least), *voice.Clip, voice.Gains * GainOf(Mixer::EffectsVolume),
                  voice.IsOwnClip && source->Loop);
    // Recorded only once the device has taken the clip. If decoding throws, the channel still
    // plays its old sound and the voice still describes it.
    least = voice;
}

void Audio::StopOwnClip(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (voice.IsOwnClip && voice.Source.Get() == &source) {
            device->Stop(ChannelOf(voice));
            voice = {};
        }
    }
}
