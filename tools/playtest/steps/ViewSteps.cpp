#include "playtest/steps/Steps.h"
#include "playtest/view/Studio.h"

#include <CLI/CLI.hpp>

namespace playtest {

void AddViewSteps(Steps& steps) {
    steps["view"] = [](Driver& driver, const Arguments& arguments) {
        std::vector<std::string> lastFirst;
        for (std::size_t i = arguments.Count(); i > 1; --i)
            lastFirst.push_back(arguments.Text(i - 1));
        Shoot shoot;
        CLI::App options;
        shoot.AddOptions(options);
        options.parse(lastFirst);

        const std::filesystem::path folder = driver.GetSettings().PictureFolder / arguments.Text(0);
        for (const Series& series : Photograph(driver, shoot))
            Tile(series.Pictures, shoot.Columns)
                .WritePng(folder / std::filesystem::path(series.Subject + ".png").filename());
    };
}

} // namespace playtest
