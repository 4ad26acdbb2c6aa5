/*
 * Reads the command line, then either bakes all assets or writes the preview if one is asked for.
 * Failures that the bakery returns are printed one to a line, while an exception that gets this
 * far is printed as a single message; both end in a failing exit code.
 */
#include "bake/Bakers.h"
#include "bake/framework/Bakery.h"
#include "bake/framework/Parallel.h"
#include "bake/preview/Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

int BakeAll(const bake::Folders& folders) {
    const std::vector<std::string> failures = bake::Bakery(folders, bake::AllBakers()).Run();
    for (const std::string& failure : failures)
        fmt::print(stderr, "{}\n", failure);
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try {
    std::filesystem::path buildFolder = "build";
    std::filesystem::path cache;
    // This is 0 where the number is unknown. No thread then counts as idle, and loops run on their
    // caller alone.
    int threads = static_cast<int>(std::thread::hardware_concurrency());

    CLI::App app("Turns the text in content/ into the game's assets. Run it from the project's root.");
    app.add_option("--build-dir", buildFolder, "The assets go to its share/stonehall")->capture_default_str();
    app.add_option("--cache", cache, "Where earlier results are kept")->envname("STONEHALL_BAKE_CACHE");
    app.add_option("--jobs", threads, "Threads at work")->envname("STONEHALL_BAKE_JOBS");
    bake::Preview preview(app);
    // On a request for help or a bad option the macro itself returns from `main`, before anything
    // is baked.
    CLI11_PARSE(app, argc, argv);

    bake::SetThreadCount(threads);
    const bake::Folders folders{.Content = "content",
                                .Code = "tools/bake",
                                .Output = buildFolder / "share/stonehall",
                                .Cache = cache.empty() ? buildFolder / "bake-cache" : cache};
    if (!preview.IsAskedFor())
        return BakeAll(folders);
    preview.Write(folders);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
