#pragma once

#include "engine/audio/SoundList.h"
#include "engine/scene/Component.h"

/// Plays sounds from its node: one clip of its own, which can loop and pause, and any number of one-shots.
class AudioSource : public Component {
public:
    Asset<Sound> Clip;
    float Volume = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// Heard from where the node is, fading to nothing at `Range` metres.
    bool IsPlaced = true;
    float Range = 30;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// `Clip`, from its beginning.
    void Play();
    void Stop();
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }

    /// Rings out even if the node is hidden or destroyed meanwhile. An empty handle plays nothing.
    void PlayOneShot(const Asset<Sound>& sound);
    /// A one-shot of any one of the list; nothing when that is empty.
    void PlayRandom(const SoundList& sounds);

    /// How much of it reaches the listener's left and right ear.
    Vec2 Gains() const;

private:
    bool _isPaused = false;
};
