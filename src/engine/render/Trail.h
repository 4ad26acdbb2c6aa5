#pragma once

#include "engine/render/PaintedQuads.h"

#include <deque>

/// A ribbon along the way that its node has just come. With a ParticleSystem of box shape on the same node it is the
/// sweep of a blade instead: it spans that box's longest side, and ends when the system stops emitting.
class Trail : public PaintedQuads {
public:
    float Width = 0.1f;
    float Life = 0.2f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void Draw(QuadBatch& batch, const Camera& camera) override;

private:
    struct Sample {
        Vec3 Position;
        Vec3 Blade; ///< From the middle to the tip; zero for a ribbon.
        float Time;
    };

    /// What the samples are measured from: a blade's sweep moves with the viewer, or it would smear as he walks.
    Mat4 Space() const;

    Ref<class ParticleSystem> _blade;
    Ref<const Camera> _viewer;
    std::deque<Sample> _samples;
};
