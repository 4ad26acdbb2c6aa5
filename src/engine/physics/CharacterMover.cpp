/*
 * Moves a capsule by asking the collision world where it would overlap, not by simulating it.
 * SimpleMove first walks the feet sideways in strides, each pushed clear of walls by SlideClear
 * and DeepestPush, then lets SettleHeight follow the ground or fall. Only after that does it move
 * the node and raise onHit for the colliders gathered in _runInto.
 */
#include "engine/physics/CharacterMover.h"

#include "engine/core/Time.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace {

/// A move is cut into strides of this share of the radius, too short to carry the capsule's axis through a wall.
constexpr float STRIDE_SHARE = 0.4f;
constexpr int MAX_SLIDES = 6;
constexpr float TOLERATED_DEPTH = 0.002f;
/// A contact that leans less than this towards the horizontal is a floor or a ceiling.
constexpr float MIN_SIDEWAYS = 0.2f;
constexpr float LONGEST_FALL = 30;
constexpr float STEP_SPEED = 2.5f;

} // namespace

CharacterMover::CharacterMover() = default;
CharacterMover::~CharacterMover() = default;

void CharacterMover::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("SkinWidth", SkinWidth);
    fields("StepOffset", StepOffset);
}

void CharacterMover::OnEnable() {
    CapsuleCollider::OnEnable();
    if (!_aboveSteps)
        _aboveSteps = std::make_unique<Body>(CapsuleShape{Radius, Height - StepOffset});
    _restingAt.reset();
    _velocity = Vec3(0);
    _fallSpeed = 0;
}

void CharacterMover::PlaceOn(const Vec3& ground) {
    GetNode().SetPosition(GetNode().Position() + ground - Feet());
    _velocity = Vec3(0);
    _fallSpeed = 0;
}

void CharacterMover::SimpleMove(const Vec3& velocity) {
    const Vec3 start = GetNode().Position();
    const Vec3 way = Flat(velocity) * Time::Delta();
    // One that stands still where it came to rest skips all queries; if something else moved its
    // node, _restingAt no longer matches and it settles again.
    if (!IsRunning() || Time::Delta() <= 0 || (way == Vec3(0) && _restingAt == start))
        return;

    const Vec3 feetBefore = Feet();
    Vec3 feet = Walk(feetBefore, way);
    feet.y = SettleHeight(feet);

    const Vec3 moved = feet - feetBefore;
    const bool isAtRest = _isGrounded && glm::length(moved) < TOLERATED_DEPTH && way == Vec3(0);
    _velocity = isAtRest ? Vec3(0) : moved / Time::Delta();
    GetNode().SetPosition(start + moved);
    _restingAt = isAtRest ? std::optional(GetNode().Position()) : std::nullopt;

    // Emptied before any handler runs, so a handler that moves it again gathers into a fresh list.
    for (const Ref<Collider>& other : std::exchange(_runInto, {})) {
        if (other)
            onHit.Raise(*other);
    }
}

Vec3 CharacterMover::Feet() const {
    return WorldCenter() - Axis::UP * (Height / 2 + SkinWidth);
}

Vec3 CharacterMover::Walk(Vec3 feet, const Vec3& way) {
    // With a radius of 0.5 a stride is at most 0.2, so a way of 0.5 takes 3. A way of zero still
    // takes one, which pushes it out of whatever has moved into it.
    const int strides = std::max(1, CeilToInt(glm::length(way) / (Radius * STRIDE_SHARE)));
    for (int stride = 0; stride < strides; ++stride) {
        const std::optional<Vec3> next = SlideClear(feet + way / static_cast<float>(strides));
        // Stops at a brink with no ground within LONGEST_FALL below; one that already hangs over
        // nothing may go on.
        const bool leavesTheWorld = next && _isGrounded && !GroundUnder(*next) && GroundUnder(feet);
        if (!next || leavesTheWorld)
            break;
        feet = *next;
    }
    return feet;
}

std::optional<Vec3> CharacterMover::SlideClear(Vec3 feet) {
    for (int slide = 0; slide < MAX_SLIDES; ++slide) {
        // Only the deepest overlap is undone each time, so in a corner the two walls take turns
        // until both are shallow enough.
        const Push push = DeepestPush(feet);
        if (push.Depth <= TOLERATED_DEPTH)
            return feet;
        feet += push.Way * std::min(push.Depth, Radius * STRIDE_SHARE);
    }
    // Wedged. It may go on only if that is no worse than where it stands, so that one set down badly gets free.
    const bool isNoWorse = DeepestPush(feet).Depth <= DeepestPush(Feet()).Depth;
    return isNoWorse ? std::optional(feet) : std::nullopt;
}

CharacterMover::Push CharacterMover::DeepestPush(const Vec3& feet) {
    // With the default sizes the body is 1.7 high and centred 1.15 above the skin gap, so it spans
    // 0.3 to 2 and low steps pass beneath it.
    _aboveSteps->Place(feet + Axis::UP * (SkinWidth + (Height + StepOffset) / 2));
    const LayerMask layers = Physics::LayersMeeting(GetNode().GetLayer());
    Push deepest;
    for (const auto& overlap : ColliderSet::Instance().World().Overlaps(*_aboveSteps, layers.Bits)) {
        Collider& other = ColliderSet::OwnerOf(*overlap.Other);
        const float sideways = glm::length(Flat(overlap.Normal));
        if (sideways < MIN_SIDEWAYS || !IsStoppedBy(other))
            continue;
        if (std::ranges::find(_runInto, &other, &Ref<Collider>::Get) == _runInto.end())
            _runInto.emplace_back(other);
        // The push is level, so it must be longer than the depth along a leaning normal: 0.1 deep
        // at 0.8 sideways needs 0.125.
        if (overlap.Depth / sideways > deepest.Depth)
            deepest = {Flat(overlap.Normal) / sideways, overlap.Depth / sideways};
    }
    return deepest;
}

std::optional<float> CharacterMover::GroundUnder(const Vec3& feet) const {
    const Vec3 from = feet + Axis::UP * (StepOffset + Radius);
    const LayerMask layers = Physics::LayersMeeting(GetNode().GetLayer());
    for (const auto& hit : ColliderSet::Instance().World().Cast(from, feet - Axis::UP * LONGEST_FALL, 0, layers.Bits)) {
        if (IsStoppedBy(ColliderSet::OwnerOf(*hit.Struck)))
            return hit.Point.y;
    }
    return std::nullopt;
}

float CharacterMover::SettleHeight(const Vec3& feet) {
    const std::optional<float> ground = GroundUnder(feet);
    // While grounded it follows ground up to StepOffset below; in the air it lands here only on
    // ground at or above its feet.
    if (ground && feet.y - *ground <= (_isGrounded ? StepOffset : 0)) {
        _isGrounded = true;
        _fallSpeed = 0;
        // A step of 0.3 is climbed over 0.12 seconds, not in one jump.
        return MoveTowards(feet.y, *ground, STEP_SPEED * Time::Delta());
    }
    _fallSpeed -= Physics::GRAVITY.y * Time::Delta();
    const float fallen = feet.y - _fallSpeed * Time::Delta();
    _isGrounded = ground && fallen <= *ground;
    return _isGrounded ? *ground : fallen;
}

bool CharacterMover::IsStoppedBy(const Collider& other) const {
    return Heeds(other) && !other.GetNode().IsWithin(GetNode());
}
