/*
 * Draws jagged ribbons from the node towards To that fade as they age. OnEnable notes the time and
 * drops the old paths, Draw has Strike roll new ones once the current are older than PATH_SECONDS,
 * and the age then sets the colour and width of the quads laid along each path.
 */
#include "engine/render/Bolt.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float PATH_SECONDS = 0.06f;

} // namespace

void Bolt::Describe(Fields& fields) {
    PaintedQuads::Describe(fields);
    fields("To", To);
    fields("Scattering", Scattering);
    fields("Count", Count);
    fields("Width", Width);
    fields("Jaggedness", Jaggedness);
    fields("Life", Life);
}

void Bolt::OnEnable() {
    PaintedQuads::OnEnable();
    _shownAt = Time::Now();
    _paths.clear();
}

void Bolt::Draw(QuadBatch& batch, const Camera& camera) {
    // A Life of 0 holds the age at 0, so the bolt keeps its first colour and width and is not cut
    // off below.
    const float age = Life > 0 ? (Time::Now() - _shownAt) / Life : 0;
    if (age >= 1)
        return;
    if (_paths.empty() || Time::Now() - _struckAt > PATH_SECONDS)
        Strike();
    Prepare(batch);
    const Mat4 space = GetNode().WorldMatrix();
    const Color color = ColorAt(age);
    for (const Path& path : _paths) {
        // Mat3 leaves out the node's position, as a direction needs. One side vector serves the
        // whole beam, so neighbouring quads share their edges.
        const Vec3 along = Mat3(space) * path.back();
        const Vec3 side = Normalized(glm::cross(along, camera.GetNode().Position() - GetNode().Position())) *
                          (Width * GrowthAt(age) * NodeScale() / 2);
        const auto corner = [&](std::size_t joint, float sign) -> QuadVertex {
            // The last joint has no width, so the beam ends in a point.
            const float taper = joint + 1 == JOINTS ? 0 : 1;
            return {Vec3(space * Vec4(path[joint], 1)) + side * (sign * taper), {0.5f, 0.5f + sign / 2}, color};
        };
        for (std::size_t joint = 1; joint < JOINTS; ++joint)
            batch.AddQuad(corner(joint - 1, -1), corner(joint, -1), corner(joint, 1), corner(joint - 1, 1));
    }
}

void Bolt::Strike() {
    _struckAt = Time::Now();
    _paths.resize(static_cast<std::size_t>(std::max(Count, 0)));
    for (Path& path : _paths) {
        const Vec3 end = To + Scatter::InCube() * Scattering;
        Vec3 stray(0);
        // Starts at 1 because joint 0 stays at the node's origin, where the beams begin.
        for (std::size_t joint = 1; joint < JOINTS; ++joint) {
            // Half of the last joint's stray carries over, so the path wanders instead of
            // trembling about the straight line.
            stray = stray * 0.5f + Scatter::InCube() * (Jaggedness * glm::length(end));
            path[joint] = end * (static_cast<float>(joint) / (JOINTS - 1)) + stray;
        }
    }
}
