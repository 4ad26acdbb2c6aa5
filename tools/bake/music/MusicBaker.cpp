/*
 * Turns an ABC score into a looping Ogg file: abc2midi makes the MIDI data, `PerformAsLoop` plays
 * it into channels, and `Master` sets their level before they are encoded.
 */
#include "bake/music/MusicBaker.h"

#include "bake/framework/Job.h"
#include "bake/music/Orchestra.h"
#include "bake/sound/OggEncoder.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <cstdlib>

namespace bake {
namespace {

constexpr float MUSIC_DECIBELS = -23; // Well below the blows, which must cut through it.
constexpr float LOUDNESS_WINDOW_SECONDS = 20;

/// The converter exits happily after a bar that is too short, so its report is read instead.
void FailOnComplaint(const Job& job, std::string_view report) {
    for (const std::string_view line : Split(report, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw ContentError(fmt::format("content/{}: {}", job.Source(), line));
    }
}

std::string ConvertToMidi(Job& job) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "score.abc", job.ReadText(job.Source()));
    // The path stands in single quotes in the shell command, so each quote inside it must close
    // them, add an escaped one and reopen them.
    const auto quotedFolder = ReplaceAll(folder.Path().string(), "'", R"('\'')");
    const int status =
        std::system(fmt::format("cd '{}' && abc2midi score.abc -o score.mid >report 2>&1", quotedFolder).c_str());
    const std::string report = ReadFile(folder.Path() / "report");
    // Comes before the status check, so that a faulty score is reported by its content path and
    // not as a failed tool.
    FailOnComplaint(job, report);
    if (status != 0)
        throw FatalError(fmt::format("abc2midi failed: {}", Trimmed(report)));
    return ReadFile(folder.Path() / "score.mid");
}

void Master(std::vector<Signal>& channels) {
    float loudness = 0;
    // The gain comes from the mean of all channels, which keeps their balance: loudnesses of 0.2
    // and 0.4 are both divided by 0.3. The mean must be above 0.
    for (const Signal& channel : channels)
        loudness += Loudness(channel, LOUDNESS_WINDOW_SECONDS) / static_cast<float>(channels.size());
    for (Signal& channel : channels) {
        Amplify(channel, GainOfDecibels(MUSIC_DECIBELS) / loudness);
        // Follows the gain, which can raise peaks.
        LimitPeaks(channel);
    }
}

} // namespace

void BakeMusic(Job& job) {
    std::vector<Signal> channels = PerformAsLoop(ConvertToMidi(job));
    Master(channels);
    job.Write("music/" + job.Name() + ".ogg", EncodeOgg(channels));
}

} // namespace bake
