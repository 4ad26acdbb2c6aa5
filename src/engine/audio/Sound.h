#pragma once

#include "engine/assets/Asset.h"

struct Mix_Chunk;

/// A short sound, decoded into memory the first time that a device plays it.
class Sound {
public:
    static constexpr std::string_view FOLDER = "sounds/", ENDING = ".ogg";
    static std::shared_ptr<Sound> Load(const std::string& path);

private:
    friend class AudioDevice;

    std::string _path;
    std::string _encoded;
    std::shared_ptr<Mix_Chunk> _samples;
};
