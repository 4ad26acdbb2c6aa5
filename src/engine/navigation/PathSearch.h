#pragma once

#include "engine/navigation/Path.h"
#include "engine/navigation/WalkGrid.h"

/// Finds short paths over a grid with A*, and pulls them straight. Keeps its tables from one search to the next.
class PathSearch {
public:
    explicit PathSearch(WalkGrid& grid) : _grid(grid), _visits(grid.CellCount()) {}

    /// A point that is not on open floor stands for the nearest that is.
    Path Find(const Vec3& from, const Vec3& to);

private:
    using Cell = WalkGrid::Cell;

    struct Visit {
        int Search = 0;
        int Cost = 0;
        int CameFrom = 0;
        bool IsClosed = false;
    };

    /// Returns the goal, or else the cell nearest to it that can be reached.
    Cell Explore(Cell start, Cell goal);
    void Reach(Cell cell, int cost, int cameFrom, Cell goal);
    std::vector<Cell> Retrace(Cell start, Cell end) const;
    std::vector<Vec3> Straighten(const std::vector<Cell>& cells);

    WalkGrid& _grid;
    std::vector<Visit> _visits;
    std::vector<std::pair<int, int>> _frontier; ///< A heap of (estimated cost, cell index), cheapest on top.
    int _search = 0;
};
