/*
 * Packs vertices into one list of corners, cut into runs that share a texture and a clip. Whatever
 * texture, clip and cover are set apply to the shapes added after them.
 */
#include "engine/render/QuadBatch.h"

void QuadBatch::AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
    Add({Pack(a), Pack(b), Pack(c)});
}

void QuadBatch::AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d) {
    // The triangles a b c and a c d share the diagonal, so its ends are packed once.
    const Corner first = Pack(a);
    const Corner opposite = Pack(c);
    Add({first, Pack(b), opposite, first, opposite, Pack(d)});
}

void QuadBatch::AddSprite(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color) {
    AddQuad({center - right + up, {0, 0}, color}, {center + right + up, {1, 0}, color},
            {center + right - up, {1, 1}, color}, {center - right - up, {0, 1}, color});
}

void QuadBatch::ResetState() {
    _texture = nullptr;
    _clip.reset();
    _cover = 1;
}

void QuadBatch::Clear() {
    ResetState();
    _corners.clear();
    _runs.clear();
}

QuadBatch::Corner QuadBatch::Pack(const QuadVertex& vertex) const {
    constexpr float BYTE_MAX = 255.0f;
    const Color color = glm::clamp(vertex.Color, 0.0f, 1.0f);
    // Half alpha on full red gives 1 * 0.5 * 255 + 0.5, stored as 128. A cover of 0 zeroes only
    // the stored alpha.
    return {vertex.Position, vertex.Uv, glm::u8vec4(Vec4(Vec3(color), _cover) * (color.a * BYTE_MAX) + 0.5f)};
}

void QuadBatch::Add(std::initializer_list<Corner> corners) {
    // Cover is not compared, as it is already in the corners.
    if (_runs.empty() || _runs.back().Picture != _texture || _runs.back().Bounds != _clip)
        _runs.push_back({_texture, _clip, static_cast<int>(_corners.size()), 0});
    _runs.back().Count += static_cast<int>(corners.size());
    _corners.insert(_corners.end(), corners);
}
