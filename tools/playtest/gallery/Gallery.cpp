#include "playtest/gallery/Gallery.h"

#include "playtest/ProjectFolder.h"
#include "playtest/Script.h"

#include <fmt/format.h>

namespace playtest {

void MakeGallery(const Settings& settings, const std::string& only) {
    const auto scripts = ProjectFolder() / "tools/playtest/gallery";
    for (const std::string& script : ListFiles(scripts)) {
        if (!script.ends_with(".play") || script.find(only) == std::string::npos)
            continue;
        fmt::print("{}\n", script);
        Driver driver(settings);
        driver.Launch();
        PlayScript(driver, ReadFile(scripts / script), scripts / script);
    }
}

} // namespace playtest
