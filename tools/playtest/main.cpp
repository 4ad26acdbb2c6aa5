/*
 * Turns the command line into one Request and runs the verb it names. The verbs do their work in
 * callbacks that fire inside the parse, so by the time the parse returns in main the run is over.
 * Failure reaches the exit code by two ways: errors that were logged are counted at the end, and
 * exceptions are caught around the whole of main.
 */
#include "app/ScreenSize.h"
#include "engine/core/Log.h"
#include "playtest/ContentCheck.h"
#include "playtest/Script.h"
#include "playtest/bench/Bench.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/monkey/Monkey.h"
#include "playtest/view/Studio.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace playtest;

namespace {

/// What the command line says.
struct Request {
    Settings Common;
    std::string File;
    // Shared by verbs that cannot run together: a name filter for gallery and bench, the last area
    // for campaign.
    std::string Only;
    int CharacterClass = 1;
    Shoot View;
    MonkeyOptions Monkey;
};

void Run(const Request& request) {
    // A dash reads standard input to its end before the game is launched.
    const std::string script =
        request.File == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(request.File);
    Driver driver(request.Common);
    driver.Launch();
    PlayScript(driver, script, request.File);
}

void Check(const Request& request) {
    // No game is launched for this: the driver is only constructed, and it lives on while the
    // content is checked.
    const Driver driver(request.Common);
    // Logging instead of throwing lets one run list every fault; the error count then makes main
    // return failure.
    for (const std::string& fault : CheckContent())
        Log::Error("{}", fault);
}

void AddCommonOptions(CLI::App& app, Settings& settings) {
    app.add_option("--data-dir", settings.DataFolder, "Folder of the saves (default: a temporary one)");
    app.add_option("--seed", settings.Seed, "The same seed and input give the same game")->capture_default_str();
    app.add_option_function<std::string>(
        "--size", [&settings](const std::string& size) { settings.Size = ParseScreenSize(size); },
        "Size of the screen, as WxH (default: 1280x720)");
}

// The callbacks hold references into `request`, so it must outlive the parse. They run after the
// options have been read, and so see the final values.
void AddVerbs(CLI::App& app, Request& request) {
    CLI::App* run = app.add_subcommand("run", "Plays a script")->callback([&] { Run(request); });
    run->add_option("FILE", request.File, "The script, or - for standard input")->required();

    app.add_subcommand("check", "Loads all content and reports what is wrong")->callback([&] { Check(request); });

    CLI::App* gallery = app.add_subcommand("gallery", "Takes a picture of everything");
    gallery->add_option("DIR", request.Common.PictureFolder, "Where the pictures go")->required();
    gallery->add_option("--only", request.Only, "Just the scripts with this in their name");
    gallery->callback([&] { MakeGallery(request.Common, request.Only); });

    CLI::App* view = app.add_subcommand("view", "Photographs templates and models in the game's light");
    view->add_option("FILE", request.File, "The sheet to write")->required();
    request.View.AddOptions(*view);
    view->callback([&] { WriteSheet(request.Common, request.View, request.File); });

    CLI::App* campaign = app.add_subcommand("campaign", "A bot plays a new hero through the dungeons");
    campaign->add_option("--class", request.CharacterClass, "The hero's class, from 1")->capture_default_str();
    campaign->add_option("--until", request.Only, "The last area to play, by name or number (default: all)");
    // A bot that got stuck is logged, not thrown, and still fails the run through the error count.
    campaign->callback([&] {
        if (!PlayCampaign(request.Common, request.CharacterClass, request.Only))
            Log::Error("the bot got stuck");
    });

    CLI::App* monkey = app.add_subcommand("monkey", "Plays at random, checking the saves as it goes");
    monkey->add_option("--frames", request.Monkey.Frames, "How long it plays")->capture_default_str();
    monkey->add_flag("--rich", request.Monkey.IsRich, "Starts from rich saves, as every other seed does anyway");
    // Must be above zero, because the monkey takes its frame count modulo this number.
    monkey->add_option("--check-every", request.Monkey.CheckEvery, "Frames between checks of the saves")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    monkey->add_option("--spare", request.Monkey.Spared, "Keys that it leaves alone, by name")->delimiter(',');
    monkey->callback([&] { RunMonkey(request.Common, request.Monkey); });

    CLI::App* bench = app.add_subcommand("bench", "Prints measurements");
    bench->add_option("--only", request.Only, "Just the benchmarks with this in their name");
    bench->add_option("--shots", request.Common.PictureFolder,
                      "Where each timed scene leaves a picture of its last frame");
    bench->callback([&] { RunBenchmarks(request.Common, request.Only); });
}

} // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App app("Plays Stone Hall without a person.");
    // Fallthrough lets the common options follow the verb, as in "playtest monkey --seed 7", the
    // form that the monkey's replay line prints. Subcommands inherit the setting when they are
    // created, so it has to come before AddVerbs.
    app.fallthrough()->require_subcommand(1);
    AddCommonOptions(app, request.Common);
    AddVerbs(app, request);
    // On a bad command line, or a request for help, the macro prints the message and returns from
    // main with the parser's own exit code.
    CLI11_PARSE(app, argc, argv);
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}
