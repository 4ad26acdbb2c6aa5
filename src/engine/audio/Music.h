#pragma once

#include "engine/assets/Asset.h"

/// A long piece, which stays encoded and is decoded as it plays.
class Music {
public:
    static constexpr std::string_view FOLDER = "music/", ENDING = ".ogg";
    static std::shared_ptr<Music> Load(const std::string& path);

private:
    friend class AudioDevice;

    std::string _path;
    std::string _encoded;
};
