#pragma once

#include "bake/framework/Job.h"
#include "bake/image/Image.h"

namespace bake::picture {

/// A baked material, as far as a still picture needs it.
struct Material {
    Image ColorMap;  ///< Alpha is the gloss mask, or the opacity of a see-through material.
    Image NormalMap; ///< Alpha is the glow mask.
    Color Tint{1};
    float Tiling = 1;
    float Bump = 1;
    float Gloss = 0;
    float Metal = 0;
    float Glow = 0;
    bool IsSeeThrough = false;
    bool IsUnlit = false;
};

/// Reads baked materials when they are first asked for. Any thread may call it.
class Materials {
public:
    explicit Materials(Job& job) : _job(job) {}

    /// The empty name is the plain material that shows vertex colours only.
    const Material& operator[](const std::string& name);

private:
    Material Load(const std::string& name);

    Job& _job;
    std::mutex _mutex;
    std::map<std::string, Material> _loaded;
};

/// The filtered value of a map that repeats; `missing` when there is no map.
Color SampleMap(const Image& map, Vec2 uv, Color missing);

} // namespace bake::picture
