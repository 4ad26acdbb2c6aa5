/*
 * Turns gallery scripts into pictures, then packs each folder of pictures into contact sheets.
 * Each matching script gets its own driver and launch, one after another. The sheets come last,
 * since they are built from what the scripts have written to disk.
 */
#include "playtest/gallery/Gallery.h"

#include "playtest/Pictures.h"
#include "playtest/ProjectFolder.h"
#include "playtest/Script.h"

#include <fmt/format.h>

namespace playtest {

namespace {

constexpr int SHEET_WIDTH = 2000;
constexpr int SHEET_HEIGHT = 1600;
constexpr int WIDEST_THUMBNAIL = 1000;

Bitmap Thumbnail(const std::filesystem::path& file) {
    Bitmap picture = Bitmap::ReadPng(file);
    // Halves until it fits: a width of 1280 becomes 640, while one of exactly 1000 stays.
    while (picture.Width > WIDEST_THUMBNAIL)
        picture = picture.Halved();
    return picture;
}

/// The folder "windows" gets "windows-1.png", "windows-2.png" and so on.
void MakeSheets(const std::filesystem::path& folder) {
    std::vector<Bitmap> pictures;
    for (const std::string& file : ListFiles(folder))
        pictures.push_back(Thumbnail(folder / file));
    if (pictures.empty())
        return;

    // The first picture sets the grid for the whole folder. At 640x360 that is 2000 / 640 = 3
    // columns and 1600 / 360 = 4 rows, so 12 to a sheet. The thumbnail limit leaves room for at
    // least two columns, and std::max keeps one row when a picture is taller than the sheet.
    const int columns = SHEET_WIDTH / pictures.front().Width;
    const std::size_t perSheet = columns * std::max(SHEET_HEIGHT / pictures.front().Height, 1);
    for (std::size_t first = 0; first < pictures.size(); first += perSheet) {
        ContactSheet(std::span(pictures).subspan(first, std::min(perSheet, pictures.size() - first)), columns)
            .WritePng(fmt::format("{}-{}.png", folder.string(), first / perSheet + 1));
    }
}

} // namespace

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

    std::filesystem::create_directories(settings.PictureFolder);
    for (const auto& entry : std::filesystem::directory_iterator(settings.PictureFolder))
        MakeSheets(entry.path());
}

} // namespace playtest
