/*
 * Simulates particles on the processor and draws them as sprites. CatchUp splits the time since
 * the last run into short steps, and each step moves the living particles and then emits new ones.
 * Local particles are kept in the node's space and placed by its matrix in Draw; the others are
 * put into the world at birth. Velocity, drag, ageing and emission are all reckoned in the seconds
 * of a step.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Fields.h"

namespace {

constexpr std::size_t MOST_PARTICLES = 256;
constexpr float LONGEST_STEP = 1.0f / 15;
constexpr float LONGEST_CATCH_UP = 6;
constexpr float LONGEST_STRIDE = 3.0f; ///< Farther in one frame is a jump, which leaves no wake.
constexpr float FLOOR_LEVEL = 0.04f;
constexpr Vec3 BOUNCE{0.55f, -0.35f, 0.55f};
constexpr Vec3 WANDER_RATES{3.1f, 2.3f, 3.7f};
constexpr Vec2 FLICKER_RATES{11.0f, 27.0f};
constexpr float SOLID_COVER = 0.5f; ///< Standing sprites that hide more are drawn from the back.
constexpr float PHASES = 100;
/// A sprite fades out between these distances, in its own widths, rather than fill the screen.
constexpr Vec2 NEAR_FADE{0.35f, 0.9f};

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    PaintedQuads::Describe(fields);
    fields("Rate", Rate);
    fields("RatePerMetre", RatePerMetre);
    fields("Burst", Burst);
    fields("Delay", Delay);
    fields("Duration", Duration);
    fields("Prewarm", Prewarm);
    fields("Shape", Shape);
    fields("ShapeSize", ShapeSize);
    fields("Direction", Direction);
    fields("Spread", Spread);
    fields("Speed", Speed);
    fields("Outward", Outward);
    fields("Life", Life);
    fields("Local", Local);
    fields("Gravity", Gravity);
    fields("Drag", Drag);
    fields("Swirl", Swirl);
    fields("Turbulence", Turbulence);
    fields("Bounces", Bounces);
    fields("Size", Size);
    fields("Angle", Angle);
    fields("Spin", Spin);
    fields("Facing", Facing);
    fields("Aspect", Aspect);
    fields("Stretch", Stretch);
    fields("Pivot", Pivot);
    fields("Nearer", Nearer);
    fields("Flicker", Flicker);
}

void ParticleSystem::OnEnable() {
    PaintedQuads::OnEnable();
    _particles.clear();
    _lastPosition.reset();
    // Setting the time back makes the first catch-up run through one longest life, so the effect
    // appears in full flow. LONGEST_CATCH_UP limits this too.
    _simulatedUntil = Time::Now() - (Prewarm ? Life.y : 0);
    // Play does nothing while emitting, so stopping first is what resets the clock, the debt and
    // the burst.
    Stop();
    Play();
}

void ParticleSystem::OnAfterFrame() {
    if (Renderer::IsOn())
        CatchUp();
}

void ParticleSystem::CatchUp() {
    // Time beyond LONGEST_CATCH_UP is dropped, not made up later.
    const float behind = std::min(Time::Now() - std::exchange(_simulatedUntil, Time::Now()), LONGEST_CATCH_UP);
    // Being 0.1 seconds behind gives 1.5, hence two steps of 0.05. At least one step runs even
    // when no time has passed, so a burst without delay shows at once.
    const int steps = std::max(CeilToInt(behind / LONGEST_STEP), 1);
    for (int step = 0; step < steps; ++step)
        Simulate(behind * SimulationSpeed / static_cast<float>(steps));
}

void ParticleSystem::Play() {
    if (std::exchange(_isEmitting, true))
        return;
    _clock = 0;
    _owed = 0;
    _hasBurst = false;
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first, so that new particles are seen where they were born.
    Move(seconds);
    Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty())
        return;
    const Vec3 pivot = Local ? Vec3(0) : GetNode().Position();
    const Quat swirl = AngleAxis(Swirl * seconds, Axis::UP);
    // Exponential, so two half steps slow a particle as much as one whole step.
    const float kept = std::exp(-Drag * seconds);
    // Local velocities are scaled by the node's matrix when drawn; those in the world need the
    // scale here.
    const float push = (Local ? 1 : NodeScale()) * seconds;
    for (Particle& particle : _particles) {
        particle.Age += particle.Ageing * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Velocity = particle.Velocity * kept - Axis::UP * (Gravity * push);
        if (Turbulence != 0)
            particle.Velocity += glm::sin(WANDER_RATES * (_clock + particle.Phase)) * (Turbulence * push);
        particle.Position += particle.Velocity * seconds;
        if (Swirl != 0) {
            particle.Position = pivot + swirl * (particle.Position - pivot);
            particle.Velocity = swirl * particle.Velocity;
        }
        // Only a falling particle bounces, so one still under the floor on its way up is not
        // turned back. A velocity of (1, -2, 0) becomes (0.55, 0.7, 0).
        if (Bounces && particle.Position.y < FLOOR_LEVEL && particle.Velocity.y < 0)
            particle.Velocity *= BOUNCE;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= 1; });
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 position = GetNode().Position();
    // The first step after being shown has no last position and so no stride. The position is
    // noted even while nothing is emitted, or the wake would later reach back over the whole
    // pause.
    Vec3 stride = position - std::exchange(_lastPosition, position).value_or(position);
    if (glm::length(stride) > LONGEST_STRIDE)
        stride = Vec3(0);
    // Runs on after emission has stopped, since turbulence and flicker read it too.
    _clock += seconds;
    if (!_isEmitting || _clock < Delay)
        return;

    // The fraction is carried over: a Rate of 10 in steps of 0.05 owes 0.5 each time, which makes
    // one particle every second step.
    _owed += Rate * seconds + RatePerMetre * glm::length(stride);
    const int flow = static_cast<int>(_owed);
    _owed -= static_cast<float>(flow);
    const int count = flow + (std::exchange(_hasBurst, true) ? 0 : Burst);
    const Mat4 space = Local ? Mat4(1) : GetNode().WorldMatrix();
    // What does not fit under MOST_PARTICLES is lost, as the debt has already been paid.
    for (int i = 0; i < count && _particles.size() < MOST_PARTICLES; ++i) {
        Particle& particle = _particles.emplace_back(Spawn(space));
        // Spreads the flow back along the way covered: four particles over a stride of 1 lie 0,
        // 0.25, 0.5 and 0.75 behind. The burst stays at the node.
        if (!Local && i < flow)
            particle.Position -= stride * (static_cast<float>(i) / static_cast<float>(flow));
    }
    if (Duration > 0 && _clock >= Delay + Duration)
        Stop();
}

ParticleSystem::Particle ParticleSystem::Spawn(const Mat4& space) const {
    const Vec3 point = PointInShape();
    const Vec3 velocity =
        Scatter::InCone(Direction, Spread) * Scatter::Within(Speed) + Normalized(point) * Scatter::Within(Outward);
    // Ageing is the share of a life lived per second, 0.5 for a life of 2 seconds. A life of 0
    // gives 0, and such a particle stays until the system is shown again.
    const float life = Scatter::Within(Life);
    return {.Position = space * Vec4(point, 1),
            .Velocity = Mat3(space) * velocity,
            .Age = 0,
            .Ageing = life > 0 ? 1 / life : 0,
            .Size = Scatter::Within(Size),
            .Angle = Scatter::Within(Angle),
            .Spin = Scatter::Within(Spin),
            .Phase = Scatter::Within({0, PHASES})};
}

Vec3 ParticleSystem::PointInShape() const {
    const Vec3 half = ShapeSize * 0.5f;
    switch (Shape) {
    case Shapes::Point: break;
    case Shapes::Box: return Scatter::InCube() * half;
    // The cube root fills the ball evenly: half the radius holds an eighth of the volume, and the
    // root of 0.125 is 0.5.
    case Shapes::Sphere: return Scatter::OnSphere() * half * std::cbrt(Scatter::Within({0, 1}));
    case Shapes::Shell: return Scatter::OnSphere() * half;
    // The square root does the same for an area, where half the radius holds a quarter.
    case Shapes::Disc: return Normalized(Flat(Scatter::OnSphere())) * half * std::sqrt(Scatter::Within({0, 1}));
    case Shapes::Ring: return Normalized(Flat(Scatter::OnSphere())) * half;
    }
    return Vec3(0);
}

void ParticleSystem::Draw(QuadBatch& batch, const Camera& camera) {
    if (!_lastPosition) // Shown after this frame's turn, or before there was a screen.
        CatchUp();
    if (_particles.empty())
        return;
    Prepare(batch);
    const Mat4 space = Local ? GetNode().WorldMatrix() : Mat4(1);
    const Vec3 eye = camera.GetNode().Position();
    const Quat eyeRotation = camera.GetNode().Rotation();
    const float scale = NodeScale();
    // Farthest first, so that nearer sprites cover those behind. Local particles are left out
    // because their positions are not in the world space of the eye.
    if (Facing == Facings::Upright && Cover > SOLID_COVER && !Local)
        std::ranges::sort(_particles, std::greater(),
                          [&](const Particle& one) { return glm::distance(one.Position, eye); });
    for (const Particle& particle : _particles) {
        const Vec3 place = space * Vec4(particle.Position, 1);
        const Vec3 toEye = Normalized(eye - place);
        const float distance = glm::distance(eye, place);
        // The phase keeps the particles from flickering in unison.
        const Vec2 waves = glm::sin(FLICKER_RATES * (_clock + particle.Phase));
        const float flicker = 1 + Flicker * (waves.x + waves.y) / 2;
        const float width = particle.Size * GrowthAt(particle.Age) * scale;
        // At an Aspect of 1 the flicker leaves the shape alone; otherwise it makes the height
        // waver.
        const float height = width * Aspect * (Aspect == 1 ? 1 : flicker) + Stretch * glm::length(particle.Velocity);

        Color color = ColorAt(particle.Age);
        // For a width of 2, the sprite is gone at a distance of 0.7 and at full strength from 1.8.
        // Sprites on the ground do not fade.
        color.a *=
            flicker * (Facing == Facings::Ground ? 1 : glm::smoothstep(NEAR_FADE.x, NEAR_FADE.y, distance / width));
        // Put this way round, the test also skips an alpha that is not a number.
        if (!(color.a > 0))
            continue;
        // Brought nearer along the line of sight and shrunk to match, it covers the same pixels.
        const float shrink = std::max(1 - Nearer * scale / distance, 0.3f);
        const auto [right, up] = Axes(particle, toEye, space, eyeRotation);
        // A Pivot of 1 lifts the centre by half the height, so the sprite stands on its place.
        const Vec3 center = place + up * (Pivot * height / 2);
        batch.AddSprite(eye + (center - eye) * shrink, right * (width * shrink / 2), up * (height * shrink / 2), color);
    }
}

std::pair<Vec3, Vec3> ParticleSystem::Axes(const Particle& particle, const Vec3& toEye, const Mat4& space,
                                           const Quat& eye) const {
    Vec3 right = eye * Axis::RIGHT;
    Vec3 up = eye * Axis::UP;
    switch (Facing) {
    case Facings::Camera: break;
    case Facings::Upright:
    case Facings::Velocity:
        up = Facing == Facings::Upright ? Axis::UP : Normalized(Mat3(space) * particle.Velocity);
        // At right angles to both, so the sprite turns about its up axis to face the eye.
        right = Normalized(glm::cross(toEye, up));
        break;
    case Facings::Ground:
        right = Axis::RIGHT;
        up = Axis::FORWARD;
        break;
    case Facings::Node:
        right = GetNode().Rotation() * Axis::RIGHT;
        up = GetNode().Rotation() * Axis::UP;
        break;
    }
    const float cosine = std::cos(glm::radians(particle.Angle));
    const float sine = std::sin(glm::radians(particle.Angle));
    // Turns both axes within the sprite's plane: at 90 degrees right becomes up, and up becomes
    // the reverse of right.
    return {right * cosine + up * sine, up * cosine - right * sine};
}
