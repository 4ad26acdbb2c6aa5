#pragma once

#include "engine/core/Math.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <optional>
#include <vector>

class Texture;

struct QuadVertex {
    Vec3 Position{0};
    Vec2 Uv{0};
    ::Color Color{1};
};

/// Collects flat, unlit, blended triangles, to be drawn in the order added. Both of their sides show.
class QuadBatch {
public:
    /// In the overlay's pixels, y up.
    struct Clip {
        Vec2 Min{0};
        Vec2 Max{0};
        bool operator==(const Clip&) const = default;
    };

    /// The texture must live to the end of the frame. None draws plain colour.
    void SetTexture(const Texture* texture) { _texture = texture; }
    void SetClip(const std::optional<Clip>& clip) { _clip = clip; }
    /// 1 hides what lies behind as far as alpha says; 0 only adds light to it.
    void SetCover(float cover) { _cover = cover; }

    void AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c);
    /// Corners in order round the quad.
    void AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d);
    /// The whole texture, reaching from `center` by `right` and `up` to its edges.
    void AddSprite(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color);

    // For the renderer.
    struct Corner {
        Vec3 Position;
        Vec2 Uv;
        glm::u8vec4 Color; ///< Alpha multiplied in.
    };

    struct Run {
        const Texture* Picture = nullptr;
        std::optional<Clip> Bounds;
        int First = 0;
        int Count = 0;
    };

    const std::vector<Corner>& Corners() const { return _corners; }
    const std::vector<Run>& Runs() const { return _runs; }
    /// Back to no texture, no clip and full cover.
    void ResetState();
    void Clear();

private:
    Corner Pack(const QuadVertex& vertex) const;
    void Add(std::initializer_list<Corner> corners);

    const Texture* _texture = nullptr;
    std::optional<Clip> _clip;
    float _cover = 1;
    std::vector<Corner> _corners;
    std::vector<Run> _runs;
};
