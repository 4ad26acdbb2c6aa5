#include "bake/sound/OggEncoder.h"

#include "engine/core/Files.h"

#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr size_t BLOCK_FRAMES = 4096; // The encoder keeps a whole block on its stack.

void WriteOgg(const std::filesystem::path& path, const std::vector<Signal>& channels) {
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, static_cast<int>(channels.size()),
                       SAMPLE_RATE);
    const size_t length = channels.front().size();
    for (size_t start = 0; start < length && !file.error(); start += BLOCK_FRAMES) {
        Signal interleaved;
        for (size_t frame = start; frame < std::min(start + BLOCK_FRAMES, length); ++frame) {
            for (const Signal& channel : channels)
                interleaved.push_back(channel[frame]);
        }
        file.write(interleaved.data(), std::ssize(interleaved));
    }
    if (file.error())
        throw std::runtime_error(file.strError());
}

} // namespace

std::string EncodeOgg(const std::vector<Signal>& channels) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "sound.ogg";
    WriteOgg(path, channels);
    return ReadFile(path);
}

} // namespace bake
