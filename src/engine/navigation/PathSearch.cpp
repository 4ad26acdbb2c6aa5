/*
 * Finds a way over a WalkGrid by A* search. Find moves both ends to open cells and tries the
 * straight line; failing that, Explore searches, Retrace follows the CameFrom links back and
 * Straighten reduces the cells to corners. Explore leaves its results in _visits, so Retrace must
 * run before the next search overwrites them.
 */
#include "engine/navigation/PathSearch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int STRAIGHT_COST = 10;
constexpr int DIAGONAL_COST = 14;
/// Overrating what is left, in percent, spares most of the search; straightening removes the small detours it costs.
constexpr int GREED = 125;
constexpr std::array<WalkGrid::Cell, 8> NEIGHBOURS{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

int CostBetween(WalkGrid::Cell a, WalkGrid::Cell b) {
    // Diagonal steps cover the shorter span and straight ones the rest: a span of (5, 2) costs 2 *
    // 14 + 3 * 10 = 58.
    const WalkGrid::Cell span = glm::abs(a - b);
    return DIAGONAL_COST * std::min(span.x, span.y) + STRAIGHT_COST * std::abs(span.x - span.y);
}

} // namespace

Path PathSearch::Find(const Vec3& from, const Vec3& to) {
    const std::optional<Cell> start = _grid.NearestOpen(from);
    if (!start)
        return {};
    // If nothing open is near, the closed cell stays the goal, and the search ends at the nearest
    // cell it can reach.
    const Cell goal = _grid.NearestOpen(to).value_or(_grid.CellAt(to));

    Path path{{_grid.CenterOf(goal)}, true};
    if (!_grid.CanWalkStraight(*start, goal)) {
        const Cell end = Explore(*start, goal);
        path = {Straighten(Retrace(*start, end)), end == goal};
    }
    // Only in its own cell is the exact point known to be open; otherwise the path ends at a
    // cell's center.
    if (path.IsComplete && goal == _grid.CellAt(to))
        path.Corners.back() = Flat(to);
    return path;
}

PathSearch::Cell PathSearch::Explore(Cell start, Cell goal) {
    // A new number makes all earlier visits stale without clearing them.
    ++_search;
    _frontier.clear();
    Reach(start, 0, _grid.IndexOf(start), goal);
    Cell nearest = start;
    while (!_frontier.empty() && nearest != goal) {
        std::ranges::pop_heap(_frontier, std::greater());
        const int index = _frontier.back().second;
        _frontier.pop_back();
        // Reach adds a cell again when it finds a cheaper way, so a cell can come up twice. The
        // cheapest entry comes first and later ones are skipped.
        if (std::exchange(_visits[index].IsClosed, true))
            continue;

        const Cell cell = _grid.CellOf(index);
        if (CostBetween(cell, goal) < CostBetween(nearest, goal))
            nearest = cell;
        for (const Cell& step : NEIGHBOURS)
            if (_grid.CanStep(cell, cell + step))
                Reach(cell + step, _visits[index].Cost + CostBetween(cell, cell + step), index, goal);
    }
    return nearest;
}

void PathSearch::Reach(Cell cell, int cost, int cameFrom, Cell goal) {
    const int index = _grid.IndexOf(cell);
    Visit& visit = _visits[index];
    if (visit.Search == _search && (visit.IsClosed || visit.Cost <= cost))
        return;
    visit = {_search, cost, cameFrom, false};
    // std::greater keeps the lowest sum in front. With cost 20 and 58 left, the entry is 20 + 72 =
    // 92.
    _frontier.emplace_back(cost + CostBetween(cell, goal) * GREED / 100, index);
    std::ranges::push_heap(_frontier, std::greater());
}

std::vector<PathSearch::Cell> PathSearch::Retrace(Cell start, Cell end) const {
    std::vector<Cell> cells{end};
    while (cells.back() != start)
        cells.push_back(_grid.CellOf(_visits[_grid.IndexOf(cells.back())].CameFrom));
    std::ranges::reverse(cells);
    return cells;
}

std::vector<Vec3> PathSearch::Straighten(const std::vector<Cell>& cells) {
    std::vector<Vec3> corners;
    std::size_t corner = 0;
    do {
        std::size_t next = cells.size() - 1;
        // Tries the farthest cell first. The next cell needs no test, because Explore has already
        // stepped there.
        while (next > corner + 1 && !_grid.CanWalkStraight(cells[corner], cells[next]))
            --next;
        corners.push_back(_grid.CenterOf(cells[next]));
        corner = next;
    } while (corner + 1 < cells.size());
    return corners;
}
