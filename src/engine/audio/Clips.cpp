/*
 * Reads sounds and music into memory still encoded, and leaves the decoding to the audio device.
 */
#include "engine/audio/Music.h"
#include "engine/audio/Sound.h"

namespace {

std::string ReadOgg(const std::string& path) {
    std::string bytes = Assets::Read(path);
    // Ogg data begins with these four letters, so another format is refused on loading and not
    // when first played.
    if (!bytes.starts_with("OggS"))
        throw std::runtime_error("it is no Ogg file");
    return bytes;
}

} // namespace

std::shared_ptr<Sound> Sound::Load(const std::string& path) {
    auto sound = std::make_shared<Sound>();
    sound->_path = path;
    sound->_encoded = ReadOgg(path);
    return sound;
}

std::shared_ptr<Music> Music::Load(const std::string& path) {
    auto music = std::make_shared<Music>();
    music->_path = path;
    music->_encoded = ReadOgg(path);
    return music;
}
