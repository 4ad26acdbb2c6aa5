/*
 * Times whole launches from outside: each run spawns the program as a child process with a short
 * script that waits for the title scene and draws it, and the clock stops when the child has
 * exited. The median of the runs is reported.
 */
#include "engine/platform/Display.h"
#include "playtest/bench/Benchmarks.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {

namespace {

constexpr int RUNS = 5;

void RunToEnd(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // By reference, since the pointers lead into these very strings, which must outlive the spawn.
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // A child that fails or is killed ends the benchmark, so a broken launch never counts as a
    // quick one.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw Failure("the launch failed");
}

} // namespace

void MeasureLaunch(Driver& driver) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "launch.play", "until scene TitleScene\ndraw\n");
    const glm::ivec2 size = driver.GetSettings().Size;
    Timings timings;
    for (int run = 0; run < RUNS; ++run) {
        timings.Measure([&] {
            RunToEnd({Display::ProgramFolder() / "playtest", "run", folder.Path() / "launch.play", "--data-dir",
                      folder.Path() / "saves", "--size", fmt::format("{}x{}", size.x, size.y)});
        });
    }
    Report("launch_ms", timings.Median());
}

} // namespace playtest
