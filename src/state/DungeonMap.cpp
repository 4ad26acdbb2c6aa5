/*
 * Holds the hand-drawn dungeon layouts, three for each of the levels 1 to 5. Each level is written
 * as text with its three layouts next to each other, and SideBySide slices those rows into
 * separate grids. BaseMapsData builds the table once, on its first call, and returns the same
 * read-only object from then on, so a caller that wants to alter a grid has to copy it.
 */
#include "state/DungeonMap.h"

namespace {

/// Cuts a drawing of three layouts side by side into its grids.
std::array<DungeonMap::Grid, 3> SideBySide(std::initializer_list<std::string_view> rows) {
    // Neighbouring layouts start 12 columns apart: 9 cells plus the 3 characters of the divider. A
    // row is therefore 33 characters long, with slices at 0, 12 and 24.
    constexpr std::size_t STRIDE = DungeonMap::SIZE + std::string_view(" | ").size();
    std::array<DungeonMap::Grid, 3> layouts;
    // A drawn row adds one string to each grid, so its place in the drawing becomes y. The third
    // row of level 1, cut at column 24, gives its last layout a start room at x 2, y 2.
    for (std::string_view row : rows)
        for (std::size_t index = 0; index < layouts.size(); ++index)
            layouts[index].emplace_back(row.substr(index * STRIDE, DungeonMap::SIZE));
    return layouts;
}

} // namespace

// Each layout has one start. On levels 1 to 4 it also has one level exit; on level 5 it has a boss
// room and an area exit instead, and the area exit's only passage comes from the boss room. Keep
// this when redrawing a map.
const std::map<int, std::array<DungeonMap::Grid, 3>>& BaseMapsData() {
    // clang-format off
    static const std::map<int, std::array<DungeonMap::Grid, 3>> LAYOUTS{
        {1, SideBySide({"          |           |          ",
                        "          |           |          ",
                        "  XOXOX   | XOXOXOX   |   SOXOX  ",
                        "  O O O   | O     O   |   O   O  ",
                        "  X X XOE | XOE XOS   |   X XOXOX",
                        "  O O O   | O     O   |   O O   O",
                        "  S XOX   | XOXOXOX   |   X XOXOX",
                        "          |           |   O O O  ",
                        "          |           |   XOX E  "})},
        {2, SideBySide({"  XOX XOX | XOXOX     |       XOX",
                        "  O O O O | O O O     |         O",
                        "  X XOX S | X X X     | XOXOXOXOX",
                        "  O     O | O O O     | O   O   O",
                        "XOXOXOE X | XOX XOXOE | X XOXOXOX",
                        "  O     O | O O O     | O O O   O",
                        "  X XOX X | X S X     | X X X   X",
                        "  O O O O | O   O     | O O O   O",
                        "  XOX XOX | XOXOX     | XOSOX   E"})},
        {3, SideBySide({"S XOXOXOX | XOXOSOXOX |     XOXOX",
                        "O   O O O |   O O O O |     O O  ",
                        "X   X X X |   X X XOX | XOXOXOXOX",
                        "O   O O   |   O O O   | O   O   O",
                        "X XOX X   |   X X X   | XOXOX   X",
                        "O O O O   |   O O O   |   O O   O",
                        "XOX X XOX | E X XOX   | XOX SOXOX",
                        "  O O O O | O O O O   | O O O    ",
                        "XOX X XOE | XOXOX X   | E X X    "})},
        {4, SideBySide({"XOXOXOX   | X     XOX | XOXOX XOX",
                        "O   O O   | O     O   | O   O O O",
                        "XOXOX XOX | XOXOXOX   | X   X E X",
                        "O O     O | O     O   | O   O   O",
                        "X X     X | XOXOS X   | X   SOXOX",
                        "O O     O | O     O   | O       O",
                        "XOXOXOX S | XOXOXOX   | XOX X X X",
                        "O O O O   |   O       |   O O O O",
                        "X X X E   | XOXOXOXOE | XOXOXOXOX"})},
        {5, SideBySide({"XOX     S |   X X X X | XOX AOBOX",
                        "O O     O |   O O O O | O O     O",
                        "XOXOBOA X | BOXOXOXOX | X XOXOX X",
                        "O       O | O O O O O | O O O O O",
                        "X XOXOXOX | A X X X X | XOX X XOX",
                        "O O O   O |         O | O O O O  ",
                        "X XOXOXOX | XOXOXOSOX | X X XOXOX",
                        "O O O   O | O       O | O O     O",
                        "XOXOXOXOX | XOXOXOXOX | XOSOXOXOX"})},
    };
    // clang-format on
    return LAYOUTS;
}
