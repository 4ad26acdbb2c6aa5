/*
 * Renders a MIDI score through FluidSynth into two float signals that repeat without a seam.
 * PerformAsLoop builds settings, synth and player in turn, records the first block, and only then
 * asks LoopLength how long the loop is. It goes on recording until the loop and its ring-out are
 * covered, and then folds the excess of both channels back over their start.
 */
#include "bake/music/Orchestra.h"

#include "engine/core/Errors.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <memory>

namespace bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int TICKS_PER_QUARTER = 480; // As abc2midi writes them.
constexpr int TICKS_PER_EIGHTH = TICKS_PER_QUARTER / 2;
constexpr int BLOCK_FRAMES = 1024;
constexpr float RING_OUT_SECONDS = 6;
constexpr int MIDI_CHANNELS = 16;
constexpr float HALL_SEND = 450; // In thousandths of each instrument's sound.

// Pairs an object of the C library with the function that frees it, so that an exception on the
// way frees it too.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<fluid_settings_t> HallSettings() {
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1); // Unpacks only the instruments in use.
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    // A reset at the end of the song would cut off the notes and the hall that still ring after
    // it.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.82);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.8);
    return settings;
}

// Both channels must be equally long on entry, as the start is taken from the first alone.
// Resizing may move the samples, so their addresses are taken afterwards.
void RecordBlock(fluid_synth_t& synth, std::vector<Signal>& channels) {
    const size_t start = channels[0].size();
    for (Signal& channel : channels)
        channel.resize(start + BLOCK_FRAMES);
    fluid_synth_write_float(&synth, BLOCK_FRAMES, &channels[0][start], 0, 1, &channels[1][start], 0, 1);
}

/// The file ends a few ticks after its last bar line.
size_t LoopLength(fluid_player_t& player) {
    // Rounds down to a whole eighth: 3845 ticks / 240 gives 16, and 16 * 240 gives 3840. A file
    // shorter than an eighth yields 0.
    const int ticks = fluid_player_get_total_ticks(&player) / TICKS_PER_EIGHTH * TICKS_PER_EIGHTH;
    // The tempo is in microseconds a quarter: 500000 gives 0.5 s, so 3840 ticks, or 8 quarters,
    // last 4 s.
    const double secondsPerQuarter = fluid_player_get_midi_tempo(&player) / 1e6;
    return static_cast<size_t>(secondsPerQuarter * ticks / TICKS_PER_QUARTER * SAMPLE_RATE);
}

} // namespace

std::vector<Signal> PerformAsLoop(std::string_view midi) {
    const auto settings = HallSettings();
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), SOUND_FONT, 1) == FLUID_FAILED)
        throw FatalError(fmt::format("{}: the sound font cannot be read", SOUND_FONT));
    for (int channel = 0; channel < MIDI_CHANNELS; ++channel)
        fluid_synth_set_gen(synth.get(), channel, GEN_REVERBSEND, HALL_SEND);

    // Declared after the synth, so that it is destroyed before the synth it plays on.
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    std::vector<Signal> channels(2);
    RecordBlock(*synth, channels); // The player reads the file's length and tempo as it starts.
    const size_t length = LoopLength(*player);
    if (length == 0)
        throw FatalError("the score holds no notes");
    // Whole blocks are recorded, so the signals may run past this length by less than one block.
    while (channels[0].size() < length + SampleCount(RING_OUT_SECONDS))
        RecordBlock(*synth, channels);
    for (Signal& channel : channels)
        WrapIntoLoop(channel, length);
    return channels;
}

} // namespace bake
