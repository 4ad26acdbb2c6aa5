/*
 * Answers whether a walker can stand on a cell, step to the next one or go straight to a far one.
 * These questions lead to SampleAt, which calls the probe once per cell and scan and keeps the
 * answer; Forget starts a new scan. IsOpen has to come before SampleAt for a cell that may lie
 * outside, since it is IsOpen that checks the bounds.
 */
#include "engine/navigation/WalkGrid.h"

#include <limits>

namespace {

constexpr float NEAREST_SEARCH_DISTANCE = 3.0f;

} // namespace

// Rounding half the width up makes the whole even, so the origin falls on a corner between cells:
// size 10 with cells of 0.3 gives 17 * 2 = 34.
WalkGrid::WalkGrid(float size, float cellSize, float maxClimb, Probe probe)
    : _width(CeilToInt(size / cellSize / 2) * 2), _cellSize(cellSize), _maxClimb(maxClimb), _probe(std::move(probe)),
      _samples(CellCount()) {}

void WalkGrid::Forget() {
    ++_scan;
}

WalkGrid::Cell WalkGrid::CellAt(const Vec3& point) const {
    return Cell(glm::floor(Vec2(point.x, point.z) / _cellSize)) + _width / 2;
}

Vec3 WalkGrid::CenterOf(Cell cell) const {
    const Vec2 center = (Vec2(cell - _width / 2) + 0.5f) * _cellSize;
    return {center.x, 0, center.y};
}

bool WalkGrid::IsOpen(Cell cell) {
    const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < _width && cell.y < _width;
    return isInside && SampleAt(cell).IsOpen;
}

bool WalkGrid::CanStep(Cell from, Cell to) {
    if (!IsOpen(to) || std::abs(SampleAt(to).Height - SampleAt(from).Height) > _maxClimb)
        return false;
    const bool isDiagonal = from.x != to.x && from.y != to.y;
    return !isDiagonal || (IsOpen({from.x, to.y}) && IsOpen({to.x, from.y}));
}

bool WalkGrid::CanWalkStraight(Cell from, Cell to) {
    const Cell span = glm::abs(to - from);
    const Cell direction = glm::sign(to - from);
    // Bresenham's line: for a span of (3, 1) error starts at 2 and the cells are (1, 0), (2, 1),
    // (3, 1). The middle step is diagonal, so CanStep checks its corners too.
    int error = span.x - span.y;
    while (from != to) {
        Cell next = from;
        const int doubled = 2 * error;
        if (doubled > -span.y) {
            error -= span.y;
            next.x += direction.x;
        }
        if (doubled < span.x) {
            error += span.x;
            next.y += direction.y;
        }
        if (!CanStep(from, next))
            return false;
        from = next;
    }
    return true;
}

std::optional<WalkGrid::Cell> WalkGrid::NearestOpen(const Vec3& point) {
    const Cell center = CellAt(point);
    std::optional<Cell> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    // A wider ring asks for the inner cells again, but their samples are kept.
    for (int ring = 0; !nearest && static_cast<float>(ring) * _cellSize <= NEAREST_SEARCH_DISTANCE; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            for (int x = -ring; x <= ring; ++x) {
                const Cell cell = center + Cell(x, y);
                const float distance = glm::distance(CenterOf(cell), Flat(point));
                if (distance < nearestDistance && IsOpen(cell)) {
                    nearest = cell;
                    nearestDistance = distance;
                }
            }
        }
    }
    return nearest;
}

const WalkGrid::Sample& WalkGrid::SampleAt(Cell cell) {
    Sample& sample = _samples[IndexOf(cell)];
    // Samples start at scan 0 and _scan at 1, so in a new grid every cell is stale.
    if (sample.Scan != _scan) {
        const std::optional<float> height = _probe(CenterOf(cell));
        sample = {_scan, height.has_value(), height.value_or(0)};
    }
    return sample;
}
