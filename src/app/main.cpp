/*
 * Turns the command line into a running game. The options are read into a plain struct, which
 * fills the application's settings; then the chosen scene is launched and the main loop runs. A
 * standard exception from any of these steps ends as one message on stderr and a failing exit
 * code.
 */
#include "app/Game.h"
#include "app/ScreenSize.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace {

struct CommandLine {
    std::string DataFolder;
    std::string Size = "1280x720";
    std::string Scene;
    bool IsFullscreen = false;
};

/// Nothing when the command line asked only for the help or the version.
std::optional<CommandLine> ReadCommandLine(int argc, char** argv) {
    CommandLine line;
    CLI::App app("Stone Hall, a first-person dungeon crawler.", "stonehall");
    app.add_option("--data-dir", line.DataFolder, "Folder of the saves (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option("--size", line.Size, "Size of the window")->type_name("WxH")->capture_default_str();
    app.add_flag("--fullscreen", line.IsFullscreen, "Fill the screen");
    app.add_option("--scene", line.Scene, "Scene to open in place of the title")->type_name("NAME");
    app.set_version_flag("--version", fmt::format("{} {}", Game::TITLE, STONEHALL_VERSION));
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // CLI11 reports help and version by throwing Success, and exit prints the text. Malformed
        // arguments throw other types, which pass through to the handler in main.
        app.exit(answer);
        return std::nullopt;
    }
    return line;
}

void Play(const CommandLine& line) {
    // Feeds the seed: the distribution draws from it as often as it takes to cover the full 64-bit
    // range.
    std::random_device chance;
    Game::RegisterComponents();
    Application application({
        .Title = Game::TITLE,
        .DataFolder = line.DataFolder.empty() ? Display::UserDataFolder("stonehall").string() : line.DataFolder,
        .Size = ParseScreenSize(line.Size),
        .DisplayMode = line.IsFullscreen ? Display::Mode::Fullscreen : Display::Mode::Window,
        .HasSound = true,
        .Seed = std::uniform_int_distribution<std::uint64_t>()(chance),
    });
    Game::Launch(line.Scene);
    application.Run();
}

} // namespace

int main(int argc, char** argv) try {
    // Without a value there is nothing to play, and the program still exits with success.
    if (const auto line = ReadCommandLine(argc, argv))
        Play(*line);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "stonehall: {}\n", error.what());
    return EXIT_FAILURE;
}
