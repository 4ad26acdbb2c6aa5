#pragma once

#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"

#include <functional>

class AudioSource;
class Node;

/// All that is heard. It behaves the same with a device and without one, but for being silent.
class Audio {
public:
    /// The two mixers: music goes through the first and every sound through the second.
    enum class Mixer { MusicVolume, EffectsVolume };

    /// 0 is full volume and minus infinity is silence.
    static void SetDecibels(Mixer mixer, float decibels);
    static float Decibels(Mixer mixer);

    /// Loops the piece from its beginning, in place of the one before.
    static void PlayMusic(const Asset<Music>& music);
    static const Asset<Music>& CurrentMusic();

    /// Plays a sound to its end, wherever the listener stands.
    static void PlayOneShot(const Asset<Sound>& sound);

    /// Is told the name of each sound and piece as it starts. For whoever cannot listen.
    static inline std::function<void(const std::string& name)> OnStarted;

    // For the frame loop.
    static void StartUp(bool wantsDevice);
    static void ShutDown();
    /// All sound holds still while the game rests in the background.
    static void Update(bool isResting = false);

private:
    friend class AudioSource;

    /// A source's own clip follows its Pause and Stop; a one-shot rings out whatever becomes of its source.
    enum class Role { OwnClip, OneShot };

    static void Start(const Asset<Sound>& sound, AudioSource* source, Role role);
    static void StopOwnClip(const AudioSource& source);
};
