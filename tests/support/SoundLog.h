#pragma once

#include "engine/audio/Audio.h"

#include <utility>

/// Notes the name of every sound and piece of music that starts while it exists.
class SoundLog {
public:
    SoundLog() {
        Audio::OnStarted = [this](const std::string& name) { _names.push_back(name); };
    }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    ~SoundLog() { Audio::OnStarted = {}; }

    /// What has started since the last call.
    std::vector<std::string> Take() { return std::exchange(_names, {}); }

private:
    std::vector<std::string> _names;
};
