/*
 * Records where the node has been and draws the record as a strip of quads, newest sample first.
 * OnAfterFrame drops samples older than Life and adds one in front; Draw joins neighbours and
 * remembers its camera, in whose space a blade's samples are kept. A blade therefore records
 * nothing until Draw has run once.
 */
#include "engine/render/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace {

// A size of (0.1, 1.2, 0.1) gives 0.6 along UP. On a tie UP wins, then FORWARD.
Vec3 HalfOfLongestSide(const Vec3& size) {
    const float longest = std::max({size.x, size.y, size.z});
    return (longest == size.y ? Axis::UP : longest == size.z ? Axis::FORWARD : Axis::RIGHT) * (longest / 2);
}

} // namespace

void Trail::Describe(Fields& fields) {
    PaintedQuads::Describe(fields);
    fields("Width", Width);
    fields("Life", Life);
}

void Trail::OnEnable() {
    PaintedQuads::OnEnable();
    // Otherwise a quad could join the place where the trail was disabled to the one where it is
    // enabled again.
    _samples.clear();
    auto* particles = GetNode().GetComponent<ParticleSystem>();
    _blade = particles && particles->Shape == ParticleSystem::Shapes::Box ? particles : nullptr;
}

void Trail::OnAfterFrame() {
    if (!Renderer::IsOn() || Time::Delta() == 0)
        return;
    // Comes before the check for a blade at rest, so that its last sweep still fades out.
    while (!_samples.empty() && Time::Now() - _samples.back().Time > Life)
        _samples.pop_back();
    if (_blade && !(_blade->IsEmitting() && _viewer))
        return;
    const Mat4 placement = glm::inverse(Space()) * GetNode().WorldMatrix();
    const Vec3 blade = _blade ? Mat3(placement) * HalfOfLongestSide(_blade->ShapeSize) : Vec3(0);
    _samples.push_front({placement[3], blade, Time::Now()});
}

void Trail::Draw(QuadBatch& batch, const Camera& camera) {
    // Set before the early return: a blade waits for a viewer before it records, and would never
    // get its first two samples.
    _viewer = &camera;
    if (_samples.size() < 2)
        return;
    Prepare(batch);
    const Mat4 space = Space();
    std::array<QuadVertex, 2> before;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        const float age = (Time::Now() - _samples[i].Time) / Life;
        const Vec3 place = space * Vec4(_samples[i].Position, 1);
        // Points to the next newer sample; the newest has none and borrows the direction of the
        // one behind it.
        const Vec3 along = _samples[i == 0 ? 0 : i - 1].Position - _samples[std::max<std::size_t>(i, 1)].Position;
        const Vec3 side = _blade ? Mat3(space) * _samples[i].Blade
                                 : Normalized(glm::cross(along, camera.GetNode().Position() - place)) *
                                       (Width * GrowthAt(age) * NodeScale() / 2);
        const std::array<QuadVertex, 2> edge{
            {{place + side, {age, 0}, ColorAt(age)}, {place - side, {age, 1}, ColorAt(age)}}};
        if (i > 0)
            batch.AddQuad(before[0], edge[0], edge[1], before[1]);
        before = edge;
    }
}

Mat4 Trail::Space() const {
    return _blade && _viewer ? _viewer->GetNode().WorldMatrix() : Mat4(1);
}
