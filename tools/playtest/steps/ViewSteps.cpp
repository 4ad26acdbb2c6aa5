/*
 * Adds the verb that photographs subjects and writes one sheet for each, in the folder named by
 * the first argument.
 */
#include "playtest/Pictures.h"
#include "playtest/steps/Steps.h"
#include "playtest/view/Studio.h"

#include <CLI/CLI.hpp>

namespace playtest {

void AddViewSteps(Steps& steps) {
    steps["view"] = [](Driver& driver, const Arguments& arguments) {
        // CLI11 parses a vector from its back, so the arguments go in reversed: "out A --pitch 5"
        // becomes "5", "--pitch", "A".
        std::vector<std::string> lastFirst;
        for (std::size_t i = arguments.Count(); i > 1; --i)
            lastFirst.push_back(arguments.Text(i - 1));
        Shoot shoot;
        CLI::App options;
        shoot.AddOptions(options);
        options.parse(lastFirst);

        for (const Series& series : Photograph(driver, shoot)) {
            // Only the last part of a subject's path names the file.
            const auto file = arguments.Text(0) / std::filesystem::path(series.Subject + ".png").filename();
            SavePicture(driver, file, shoot.Sheet(series.Pictures));
        }
    };
}

} // namespace playtest
