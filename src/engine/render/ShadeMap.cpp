/*
 * Works out, on a grid seen from above, how much lamp light reaches each cell past the fixed
 * geometry. The constructor fits the grid around the casters, turns lights and triangles into grid
 * units and marks in each cell's column the height slabs that triangles pass through. Pixels then
 * sends rays through those columns at floor and at head height, blurs the shares and packs them
 * into bytes beside the openness. Columns and lights stay as they are once built, so the threads
 * that make a plan read them without a lock and write only cells of their own.
 */
#include "engine/render/ShadeMap.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <future>
#include <mutex>
#include <thread>

namespace {

constexpr int SIZE = ShadeMap::SIZE;
constexpr std::size_t CELLS = std::size_t{SIZE} * SIZE;
constexpr float MARGIN = 1.0f;
constexpr float SLAB_HEIGHT = 0.2f;
constexpr float LOWEST_HEIGHT = 0.12f; // Flagstones and rubble below this throw no shadow.
constexpr int SLABS = 32;
constexpr std::uint32_t STEP_SLABS = 0b111; // What stands no higher is floor itself.
// Slabs 2 to 5, which span heights from 0.52 to 1.32.
constexpr std::uint32_t CLUTTER_SLABS = 0b111100;
constexpr float HEAD_SLAB = 8.5f;
constexpr float HOLDER_CLEARANCE = 0.55f; // A sconce or a brazier does not shade its own flame.
constexpr float DEEPEST_SHADOW = 0.12f;   // Stands for the light that bounces.
constexpr float CONTACT_SHADE = 1.25f;
// Real shares are never negative, so this can mark a cell without an answer: blurring leaves it
// out, and ToByte takes it for full light.
constexpr float UNKNOWN = -1.0f;
constexpr unsigned MOST_PARTS = 8;

/// Runs `work(first, last)` over the parts of [0, count) at once, the first part on this thread. Each part must write
/// only what is its own, so that the result is the same however many there are.
template <class Work>
void InParts(std::size_t count, const Work& work) {
    // The standard lets hardware_concurrency return 0; the clamp then leaves one part, which this
    // thread does alone.
    const std::size_t parts = std::clamp(std::thread::hardware_concurrency(), 1U, MOST_PARTS);
    std::vector<std::future<void>> others;
    // Neighbouring parts share a bound, so nothing is missed or done twice: 10 items in 4 parts go
    // as 0-2, 2-5, 5-7 and 7-10.
    for (std::size_t part = 1; part < parts; ++part)
        others.push_back(std::async(std::launch::async, work, count * part / parts, count * (part + 1) / parts));
    work(std::size_t{0}, count / parts);
    // The work refers to the caller's locals, so every part must end before this returns; get also
    // passes on an exception thrown in a part.
    for (std::future<void>& other : others)
        other.get();
}

/// The mean over each cell's neighbourhood along one axis, leaving out the unknown.
std::vector<float> BlurAlong(const std::vector<float>& plan, int stride) {
    std::vector<float> blurred(CELLS, UNKNOWN);
    // Both neighbours must exist, so the first and the last `stride` cells are skipped and stay
    // unknown.
    for (int cell = stride; cell < static_cast<int>(CELLS) - stride; ++cell) {
        float sum = 0;
        float count = 0;
        for (int near = cell - stride; near <= cell + stride; near += stride) {
            // An unknown cell with known neighbours gets their mean, so each pass also fills gaps.
            if (const float value = plan[static_cast<std::size_t>(near)]; value >= 0) {
                sum += value;
                count += 1;
            }
        }
        blurred[static_cast<std::size_t>(cell)] = count > 0 ? sum / count : UNKNOWN;
    }
    return blurred;
}

std::vector<float> Blur(std::vector<float> plan, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // Along x and then along z, which reads six values for each cell where a square of nine
        // would read nine.
        plan = BlurAlong(BlurAlong(plan, 1), SIZE);
    }
    return plan;
}

// The height is passed through as it is, already in slabs.
glm::vec3 CellCenter(std::size_t cell, float slab) {
    const std::size_t row = cell / SIZE;
    return {static_cast<float>(cell % SIZE) + 0.5f, slab, static_cast<float>(row) + 0.5f};
}

// Must hold before CellAt or SlabAt is called, as neither checks its range. The open upper bound
// on y also keeps the shift in SlabAt below 32.
bool IsInside(const glm::vec3& point) {
    return point.x >= 0 && point.x < SIZE && point.y >= 0 && point.y < SLABS && point.z >= 0 && point.z < SIZE;
}

std::size_t CellAt(const glm::vec3& point) {
    return static_cast<std::size_t>(static_cast<int>(point.z) * SIZE + static_cast<int>(point.x));
}

// Slab 0 is the lowest bit: a height of 8.5 gives bit 8, which is 256.
std::uint32_t SlabAt(float height) {
    return 1U << static_cast<int>(height);
}

// Fractions are cut off, so 0.5 becomes 127. An unknown share becomes 255.
std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>((share < 0 ? 1.0f : std::min(share, 1.0f)) * 255.0f);
}

} // namespace

ShadeMap::ShadeMap(std::span<const Caster> casters, std::span<const Light> lights) : _columns(CELLS) {
    Extent room;
    // The world's origin is always covered, so without casters there is still a point to build the
    // grid on, with cells of 2 / 160 = 0.0125.
    room.Include(glm::vec3(0));
    for (const Caster& caster : casters) {
        for (const Mesh::Patch& patch : caster.Shape->Patches) {
            room.Include(patch.Bounds.Transformed(caster.ToWorld));
        }
    }
    _origin = glm::vec2(room.Min.x, room.Min.z) - MARGIN;
    // Cells are square, sized by the longer side with a margin at both ends: a room 14 long gets
    // cells of (14 + 2) / 160 = 0.1.
    _cellSize = (std::max(room.Size().x, room.Size().z) + 2 * MARGIN) / SIZE;
    for (const Light& light : lights) {
        _lights.push_back({ToGrid(light.Position), light.Range / _cellSize});
    }
    std::vector<Triangle> triangles;
    std::vector<glm::vec3> corners;
    for (const Caster& caster : casters) {
        corners.clear();
        for (const Vertex& vertex : caster.Shape->Vertices) {
            corners.push_back(ToGrid(caster.ToWorld * glm::vec4(vertex.Position, 1)));
        }
        const std::vector<std::uint32_t>& indices = caster.Shape->Indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles.push_back({corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]});
        }
    }
    // Each part fills columns of its own, which are joined after: a slab is taken if any triangle takes it.
    std::mutex joining;
    InParts(triangles.size(), [&](std::size_t first, std::size_t last) {
        std::vector<Column> columns(CELLS);
        for (std::size_t i = first; i < last; ++i) {
            AddTriangle(columns, triangles[i]);
        }
        // Only the joining needs the lock. Since bits are merely or-ed together, the order in
        // which the parts finish does not matter.
        const std::scoped_lock lock(joining);
        std::ranges::transform(_columns, columns, _columns.begin(), std::bit_or());
    });
}

std::vector<glm::u8vec4> ShadeMap::Pixels() const {
    const Plan floor = FloorLight();
    const Plan head = HeadLight();
    const Plan openness = Openness();
    std::vector<glm::u8vec4> pixels(CELLS);
    for (std::size_t cell = 0; cell < CELLS; ++cell) {
        pixels[cell] = {ToByte(floor[cell]), ToByte(head[cell]), ToByte(openness[cell]), 255};
    }
    return pixels;
}

glm::vec4 ShadeMap::Transform() const {
    // With an origin of -1 and cells of 0.1 the scale is 1 / 16 and the offset 1 / 16, so that -1
    // maps to 0 and 15 maps to 1.
    const float scale = 1.0f / (_cellSize * SIZE);
    return {scale, scale, -_origin * scale};
}

void ShadeMap::AddTriangle(std::vector<Column>& columns, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    // Skips what lies wholly below LOWEST_HEIGHT or above the top slab; parts of other triangles
    // that stick out are dropped point by point below.
    if (std::max({a.y, b.y, c.y}) < 0 || std::min({a.y, b.y, c.y}) >= SLABS) {
        return;
    }
    constexpr float SAMPLES_PER_CELL = 1.2f;
    // Rows of points run from side ab to side ac. The added 1 keeps points on those sides less
    // than 1 / 1.2 = 0.83 units apart, and the divisor above zero for a triangle without size.
    const int steps = 1 + static_cast<int>(std::max(glm::distance(a, b), glm::distance(a, c)) * SAMPLES_PER_CELL);
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        glm::vec3 point = glm::mix(a, b, share);
        // From here `across` leads to the point at the same share of side ac, since a + (b - a) *
        // share + (c - b) * share is a + (c - a) * share.
        const glm::vec3 across = (c - b) * share;
        const int count = 1 + static_cast<int>(glm::length(across) * SAMPLES_PER_CELL);
        const glm::vec3 stride = across / static_cast<float>(count);
        for (int i = 0; i <= count; ++i, point += stride) {
            if (IsInside(point)) {
                columns[CellAt(point)] |= SlabAt(point.y);
            }
        }
    }
}

glm::vec3 ShadeMap::ToGrid(const glm::vec3& world) const {
    // Height counts from LOWEST_HEIGHT, so lower things come out negative and mark nothing. A
    // height of 1.82 gives (1.82 - 0.12) / 0.2 = 8.5, which is HEAD_SLAB.
    return {(world.x - _origin.x) / _cellSize, (world.y - LOWEST_HEIGHT) / SLAB_HEIGHT,
            (world.z - _origin.y) / _cellSize};
}

// A mean over the lights in range, each weighted by its falloff over the horizontal distance. Of
// two equally strong lights with one blocked, the share is (1 + 0.12) / 2 = 0.56. Out of range of
// them all it is unknown, not dark.
float ShadeMap::LightShare(const glm::vec3& from) const {
    float all = 0;
    float arriving = 0;
    for (const Light& light : _lights) {
        const glm::vec2 offset(light.Position.x - from.x, light.Position.z - from.z);
        const float square = glm::dot(offset, offset);
        const float reach = 1 - square / (light.Range * light.Range);
        if (reach > 0) {
            // The cell size turns the squared distance back into world units, and the 4 keeps the
            // weight finite right below a light.
            const float weight = reach * reach / (square * _cellSize * _cellSize + 4);
            all += weight;
            arriving += weight * (IsClear(from, light.Position) ? 1 : DEEPEST_SHADOW);
        }
    }
    return all > 0 ? arriving / all : UNKNOWN;
}

bool ShadeMap::IsClear(const glm::vec3& from, const glm::vec3& to) const {
    const float cells = std::hypot(to.x - from.x, to.z - from.z);
    // Stops short of the light: at 20 cells' distance with cells of 0.1, it takes 20 - 5.5, cut to
    // 14 steps. Close to the light the number is zero or less, and the way counts as clear.
    const int steps = static_cast<int>(cells - HOLDER_CLEARANCE / _cellSize);
    // One step covers one cell's length on the plan, whatever the slope. The lower bound of 1
    // avoids dividing by zero straight below a light.
    const glm::vec3 stride = (to - from) / std::max(cells, 1.0f);
    glm::vec3 point = from;
    for (int step = 0; step < steps; ++step) {
        // Moving before the first test leaves out the starting cell, which would otherwise shade
        // itself.
        point += stride;
        if (IsInside(point) && (_columns[CellAt(point)] & SlabAt(point.y))) {
            return false;
        }
    }
    return true;
}

ShadeMap::Plan ShadeMap::FloorLight() const {
    Plan plan(CELLS);
    InParts(CELLS, [&](std::size_t first, std::size_t last) {
        for (std::size_t cell = first; cell < last; ++cell) {
            // The highest marked step slab counts even with gaps below it: 0b101 gives 3, so the
            // ray starts at 3.1, just above the step.
            const auto ground = static_cast<float>(std::bit_width(_columns[cell] & STEP_SLABS));
            plan[cell] = LightShare(CellCenter(cell, ground + 0.1f));
        }
    });
    return Blur(std::move(plan), 1);
}

ShadeMap::Plan ShadeMap::HeadLight() const {
    // Cells that are solid at head height stay unknown as well, or the darkness inside walls would
    // spread into the room with the blur.
    Plan plan(CELLS, UNKNOWN);
    InParts(CELLS, [&](std::size_t first, std::size_t last) {
        for (std::size_t cell = first; cell < last; ++cell) {
            // Half of the cells will do, as the blur fills the others.
            if ((cell + cell / SIZE) % 2 == 0 && !(_columns[cell] & SlabAt(HEAD_SLAB))) {
                plan[cell] = LightShare(CellCenter(cell, HEAD_SLAB));
            }
        }
    });
    return Blur(std::move(plan), 2);
}

ShadeMap::Plan ShadeMap::Openness() const {
    Plan plan(CELLS);
    std::ranges::transform(_columns, plan.begin(), [](Column column) { return column & CLUTTER_SLABS ? 1.0f : 0.0f; });
    plan = Blur(std::move(plan), 4);
    for (float& cell : plan) {
        // A blurred clutter of 0.2 gives 1 - 0.2 * 1.25 * 2 = 0.5, and from 0.28 upwards the floor
        // of 0.3 holds. Unknown border cells count as free of clutter.
        cell = std::max(1 - std::max(cell, 0.0f) * CONTACT_SHADE * 2, 0.3f);
    }
    return plan;
}
