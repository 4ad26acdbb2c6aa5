/*
 * Times pieces of work and prints the figures, one per line. The drawing helpers end in
 * Renderer::Finish, so that a measurement around them takes in the rendering itself.
 */
#include "playtest/bench/Bench.h"

#include "engine/render/Renderer.h"
#include "playtest/Pictures.h"
#include "playtest/bench/Benchmarks.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace playtest {

void Timings::Measure(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    _milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Timings::Percentile(double share) const {
    std::vector<double> sorted = _milliseconds;
    std::ranges::sort(sorted);
    // Takes the nearest rank: of 10 samples, a share of 0.95 picks the tenth and 0 the first.
    // Without samples, at() throws.
    return sorted.at(std::max(CeilToInt(share * static_cast<double>(sorted.size())) - 1, 0));
}

void Report(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

void PlayAndDraw(Driver& driver) {
    driver.Step();
    driver.App().Draw();
    Renderer::Finish();
}

// Draws nothing itself, so a frame has to be drawn before it.
void ShowFrame(Driver& driver, const std::string& name) {
    if (!driver.GetSettings().PictureFolder.empty())
        SavePicture(driver, name + ".png", Renderer::Capture());
}

void DrawPlainPass() {
    Renderer::DrawPlainPass();
    Renderer::Finish();
}

void RunBenchmarks(const Settings& settings, const std::string& only) {
    for (const Benchmark& benchmark : AllBenchmarks()) {
        // The yardstick runs whatever the filter says.
        if (benchmark.Name == YARDSTICK || benchmark.Name.find(only) != std::string::npos) {
            // A new driver each time, gone before the next benchmark starts.
            Driver driver(settings);
            benchmark.Run(driver);
        }
    }
}

} // namespace playtest
