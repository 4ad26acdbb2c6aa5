#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

/// The layout of one dungeon level. Rooms stand on even rows and columns, with passages between them.
struct DungeonMap {
    /// Rows from north to south, each with its cells from west to east: `grid[y][x]`.
    using Grid = std::vector<std::string>;

    struct MapPosition {
        int X = 0;
        int Y = 0;

        bool operator==(const MapPosition&) const = default;
    };

    static constexpr int SIZE = 9;

    static constexpr char NOTHING = ' ';
    static constexpr char PASSAGE = 'O';
    static constexpr char ROOM = 'X';
    static constexpr char START = 'S';
    static constexpr char LEVEL_EXIT = 'E';
    static constexpr char BOSS = 'B';
    static constexpr char AREA_EXIT = 'A';

    Grid Data = Grid(SIZE, std::string(SIZE, NOTHING));

    int SizeX() const { return static_cast<int>(Data.front().size()); }
    int SizeY() const { return static_cast<int>(Data.size()); }

    /// NOTHING outside the map.
    char At(int x, int y) const { return x >= 0 && x < SizeX() && y >= 0 && y < SizeY() ? Data[y][x] : NOTHING; }
    bool IsRoom(int x, int y) const { return At(x, y) != NOTHING && At(x, y) != PASSAGE; }
};

/// The three layouts of each level number. Every area uses the same ones.
const std::map<int, std::array<DungeonMap::Grid, 3>>& BaseMapsData();
