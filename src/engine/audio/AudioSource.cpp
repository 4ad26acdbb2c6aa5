/*
 * Starts and stops the sounds of a node through Audio, and works out how much of them reaches each
 * ear. Audio asks for Gains when a sound starts and again at each update while the source runs, so
 * a moving node or listener is followed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float FULL_VOLUME_DISTANCE = 3;
/// The share of a sound from the side that the far ear misses.
constexpr float HEAD_SHADOW = 0.7f;

} // namespace

void AudioSource::Describe(Fields& fields) {
    fields("Clip", Clip);
    fields("Volume", Volume);
    fields("Loop", Loop);
    fields("PlayOnEnable", PlayOnEnable);
    fields("IsPlaced", IsPlaced);
    fields("Range", Range);
    fields.Handler("Play", &AudioSource::Play);
}

void AudioSource::OnEnable() {
    if (PlayOnEnable)
        Play();
}

void AudioSource::Play() {
    Stop();
    Audio::Start(Clip, this, Audio::Role::OwnClip);
}

void AudioSource::Stop() {
    // Cleared here because Play comes through Stop, and a clip paused earlier would otherwise
    // start its next run paused.
    _isPaused = false;
    Audio::StopOwnClip(*this);
}

void AudioSource::PlayOneShot(const Asset<Sound>& sound) {
    Audio::Start(sound, this, Audio::Role::OneShot);
}

void AudioSource::PlayRandom(const SoundList& sounds) {
    if (!sounds.IsEmpty())
        PlayOneShot(sounds[Random::Range(0, sounds.Count())]);
}

Vec2 AudioSource::Gains() const {
    if (!IsPlaced || !AudioListener::Current)
        return Vec2(Volume);
    const Node& ears = AudioListener::Current->GetNode();
    const Vec3 offset = GetNode().Position() - ears.Position();
    const float distance = std::max(glm::length(offset), FULL_VOLUME_DISTANCE);
    const float fade = Clamp01((Range - distance) / std::max(Range - FULL_VOLUME_DISTANCE, 1.0f));
    const float rightward = glm::dot(offset, ears.Right()) / distance;
    const Vec2 shadow{Clamp01(rightward), Clamp01(-rightward)};
    // With a Volume of 1 and a Range of 30, a source 12 metres straight to the right has a fade of
    // 18 / 27 and a root of 0.5. The right ear gets 0.33 and the shadowed left ear 0.3 of that,
    // 0.1.
    return Volume * fade * std::sqrt(FULL_VOLUME_DISTANCE / distance) * (1.0f - HEAD_SHADOW * shadow);
}
