/*
 * Draws the game on request, writes pictures to disk and lays several out on one sheet. Capture
 * draws first, since stepping the game does not.
 */
#include "playtest/Pictures.h"

#include "engine/render/Renderer.h"

namespace playtest {

namespace {

constexpr int SHEET_GAP = 4;
constexpr glm::u8vec4 SHEET_GROUND{24, 22, 26, 255};

} // namespace

Bitmap Capture(Driver& driver) {
    driver.App().Draw();
    return Renderer::Capture();
}

void SavePicture(const Driver& driver, const std::filesystem::path& path, const Bitmap& picture) {
    // An absolute path replaces the picture folder. Making the result absolute also gives a bare
    // file name a parent folder to create.
    const auto file = std::filesystem::absolute(driver.GetSettings().PictureFolder / path);
    std::filesystem::create_directories(file.parent_path());
    picture.WritePng(file);
}

Bitmap ContactSheet(std::span<const Bitmap> pictures, int columns) {
    glm::ivec2 cell(0);
    // Each cell includes one gap; the sheet adds the last one at the right and bottom.
    for (const Bitmap& picture : pictures)
        cell = glm::max(cell, glm::ivec2(picture.Width, picture.Height) + SHEET_GAP);

    const int count = static_cast<int>(pictures.size());
    // Rounds up: 7 pictures in 3 columns take 3 rows. There must be at least one column.
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet(std::min(count, columns) * cell.x + SHEET_GAP, rows * cell.y + SHEET_GAP, SHEET_GROUND);
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], i % columns * cell.x + SHEET_GAP, i / columns * cell.y + SHEET_GAP);
    return sheet;
}

} // namespace playtest
