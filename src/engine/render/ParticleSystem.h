#pragma once

#include "engine/render/PaintedQuads.h"

/// Emits and draws small sprites. It starts afresh whenever it is shown. A pair of numbers is a range to draw from.
/// Without a screen it keeps its settings and emits nothing.
class ParticleSystem : public PaintedQuads {
public:
    enum class Shapes { Point, Box, Sphere, Shell, Disc, Ring };
    enum class Facings {
        Camera,
        Upright,  ///< Turns to the camera about the vertical only.
        Velocity, ///< The sprite's top leads.
        Ground,
        Node, ///< Lies in the node's xy plane.
    };

    // When.
    float Rate = 0; ///< Particles a second.
    float RatePerMetre = 0;
    int Burst = 0; ///< At the start.
    float Delay = 0;
    float Duration = 0; ///< Of the emission; 0 is for ever.
    bool Prewarm = false;
    float SimulationSpeed = 1;

    // Where and how fast.
    Shapes Shape = Shapes::Point;
    Vec3 ShapeSize{1}; ///< Across. Discs and rings lie level.
    Vec3 Direction{0, 1, 0};
    float Spread = 0; ///< Degrees round Direction.
    Vec2 Speed{0};
    Vec2 Outward{0}; ///< Speed away from the middle of the shape.
    Vec2 Life{1};    ///< Seconds. A Life of 0 never ends.

    // Motion.
    bool Local = false; ///< The particles move with the node.
    float Gravity = 0;
    float Drag = 0;
    float Swirl = 0; ///< Degrees a second round the node's vertical.
    float Turbulence = 0;
    bool Bounces = false; ///< Off the level of the floor.

    // Look.
    Vec2 Size{0.1f}; ///< Width.
    Vec2 Angle{0};
    Vec2 Spin{0};
    Facings Facing = Facings::Camera;
    float Aspect = 1;  ///< Height over width.
    float Stretch = 0; ///< Adds the way of that many seconds to the height.
    float Pivot = 0;   ///< 1 stands the sprite on its place.
    float Nearer = 0;  ///< Drawn that much closer to the camera, to clear a wall or a body.
    float Flicker = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void Draw(QuadBatch& batch, const Camera& camera) override;
    bool IsOnGround() const override { return Facing == Facings::Ground; }

    /// Starts the emission, unless it is running.
    void Play();
    /// Ends the emission; the particles that are out live on.
    void Stop() { _isEmitting = false; }
    bool IsEmitting() const { return _isEmitting; }

    /// Moves the system on by itself, as every frame does when there is a screen.
    void Simulate(float seconds);
    std::size_t ParticleCount() const { return _particles.size(); }

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Age; ///< From 0 to 1.
        float Ageing;
        float Size;
        float Angle;
        float Spin;
        float Phase;
    };

    void CatchUp();
    void Move(float seconds);
    void Emit(float seconds);
    Particle Spawn(const Mat4& space) const;
    Vec3 PointInShape() const;
    std::pair<Vec3, Vec3> Axes(const Particle& particle, const Vec3& toEye, const Mat4& space, const Quat& eye) const;

    std::vector<Particle> _particles;
    std::optional<Vec3> _lastPosition;
    float _simulatedUntil = 0;
    float _clock = 0;
    float _owed = 0;
    bool _isEmitting = true;
    bool _hasBurst = false;
};
