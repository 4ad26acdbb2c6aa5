/*
 * Finds an installed font by its exact file name, extension included, and writes it out under the
 * job's name.
 */
#include "bake/font/FontBaker.h"

#include "engine/core/Files.h"

namespace bake {

namespace {

const std::filesystem::path INSTALLED_FONTS = "/usr/share/fonts";

std::filesystem::path FindInstalled(const DataNode& file) {
    for (const std::filesystem::path path : ListFiles(INSTALLED_FONTS)) {
        if (path.filename() == file.Text())
            return INSTALLED_FONTS / path;
    }
    file.Fail("no installed font has this name");
}

} // namespace

void BakeFont(Job& job) {
    const DataNode font = job.ReadData(job.Source());
    job.Write("fonts/" + job.Name() + ".ttf", job.ReadText(FindInstalled(font["Source"]).string()));
    // The description keeps its source path, while the font file gets a fixed folder and ending.
    job.Write(job.Source(), job.ReadText(job.Source()));
}

} // namespace bake
