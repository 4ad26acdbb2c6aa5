#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/Area.h"

class Painter;
class Texture;

/// A picture of the interface: sprites/<name>.png and, if it is drawn nine-sliced, sprites/<name>.yaml.
class Sprite {
public:
    static constexpr std::string_view FOLDER = "sprites/", ENDING = ".png";

    static std::shared_ptr<Sprite> Load(const std::string& path);

    Vec2 Size() const;
    bool IsSliced() const { return _border != Vec4(0); }

    /// Fills the area. The borders keep their size, times `borderScale`, as far as there is room for them.
    void Draw(Painter& painter, const Area& area, const Color& tint, float borderScale = 1) const;

private:
    std::shared_ptr<Texture> _texture;
    /// Left, bottom, right, top.
    Vec4 _border{0};
    /// What lies between the borders repeats instead of stretching.
    bool _isTiled = false;
};
