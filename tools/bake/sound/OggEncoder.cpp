#include "bake/sound/OggEncoder.h"

#include "engine/core/Files.h"

#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr size_t BLOCK_FRAMES = 4096; // The encoder keeps a whole block on its stack.
// Lossy encoding rings past sharp edges, so what comes back out is held below full scale by softening and encoding
// again; each try aims a little lower, since the ringing does not shrink quite in step with the sound.
constexpr float ENCODED_PEAK_LIMIT = 0.94f;
constexpr float ENCODED_PEAK_AIM = 0.9f;
constexpr float ENCODED_PEAK_AIM_STEP = 0.04f;
constexpr int ENCODING_TRIES = 4;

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

float DecodedPeak(const std::filesystem::path& path) {
    SndfileHandle file(path.string());
    Signal samples(BLOCK_FRAMES * static_cast<size_t>(std::max(file.channels(), 1)));
    float peak = 0;
    for (sf_count_t read; (read = file.read(samples.data(), std::ssize(samples))) > 0;)
        peak = std::max(peak, Peak(Signal(samples.begin(), samples.begin() + read)));
    return peak;
}

} // namespace

std::string EncodeOgg(const std::vector<Signal>& channels) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "sound.ogg";
    std::vector<Signal> softened = channels;
    WriteOgg(path, softened);
    for (int attempt = 1; attempt < ENCODING_TRIES; ++attempt) {
        const float peak = DecodedPeak(path);
        if (peak <= ENCODED_PEAK_LIMIT)
            break;
        const float aim = ENCODED_PEAK_AIM - ENCODED_PEAK_AIM_STEP * static_cast<float>(attempt - 1);
        const float gain = aim / peak;
        for (Signal& channel : softened)
            Amplify(channel, gain);
        WriteOgg(path, softened);
    }
    return ReadFile(path);
}

} // namespace bake
