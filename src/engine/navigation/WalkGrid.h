#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <vector>

/// A square of cells round the origin, each open to a walker or not. A cell is probed when it is first asked for, so
/// forgetting them all for a new room costs nothing, and only the floor that is walked is ever looked at.
class WalkGrid {
public:
    using Cell = glm::ivec2;

    /// The height of the floor at a point of the plan, or nothing where a walker does not fit.
    using Probe = std::function<std::optional<float>(const Vec3& point)>;

    WalkGrid(float size, float cellSize, float maxClimb, Probe probe);

    void Forget();

    int CellCount() const { return _width * _width; }
    int IndexOf(Cell cell) const { return cell.y * _width + cell.x; }
    Cell CellOf(int index) const { return {index % _width, index / _width}; }
    Cell CellAt(const Vec3& point) const;
    /// At height 0.
    Vec3 CenterOf(Cell cell) const;

    bool IsOpen(Cell cell);
    /// From an open cell to one of its eight neighbours. Corners are not cut.
    bool CanStep(Cell from, Cell to);
    bool CanWalkStraight(Cell from, Cell to);
    /// The open cell nearest to a point, if there is one within a few steps.
    std::optional<Cell> NearestOpen(const Vec3& point);

private:
    struct Sample {
        int Scan = 0;
        bool IsOpen = false;
        float Height = 0;
    };

    const Sample& SampleAt(Cell cell);

    int _width;
    float _cellSize;
    float _maxClimb;
    Probe _probe;
    int _scan = 1;
    std::vector<Sample> _samples;
};
