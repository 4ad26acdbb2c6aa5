#pragma once

#include "engine/render/PaintedQuads.h"

/// Lightning: jagged beams from its node, which jump to new paths as they fade.
class Bolt : public PaintedQuads {
public:
    Vec3 To{0, 4, 0};
    Vec3 Scattering{0}; ///< How far each beam's far end may stray from To, along each axis.
    int Count = 1;
    float Width = 0.2f;
    float Jaggedness = 0.08f; ///< As a share of the length.
    float Life = 0.3f;        ///< Seconds from being shown; 0 is for ever.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Draw(QuadBatch& batch, const Camera& camera) override;

private:
    static constexpr std::size_t JOINTS = 13;
    using Path = std::array<Vec3, JOINTS>;

    void Strike();

    std::vector<Path> _paths;
    float _shownAt = 0;
    float _struckAt = 0;
};
