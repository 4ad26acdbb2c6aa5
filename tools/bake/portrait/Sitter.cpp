/*
 * Fits shared features to one person by resolving paint names to colors and bending drawn points
 * into place. Colors resolve recursively, since a person's own entry may itself be a paint with
 * steps. Points on the head are stretched around nose, jaw and eyes and then turned on a rounded
 * depth, while points on the body are only widened and shifted.
 */
#include "bake/portrait/Sitter.h"

#include "engine/core/Text.h"

namespace bake::portrait {

namespace {

constexpr float TURN = 0.3f; // Radians away from full face.
constexpr float FACE_DEPTH = 56;
constexpr float FACE_HALF_WIDTH = 80;
constexpr float CROWN_Y = 40, BROW_Y = 130, EYE_Y = 174, NOSE_Y = 218, JAW_Y = 255, CHEST_Y = 400;
constexpr Vec2 NOSE_REACH{24, 20};
constexpr Vec2 CENTER{Sitter::SIDE / 2 - 6, -4};
constexpr float ZOOM = 1.08f;
constexpr float BODY_SHIFT = 5;
constexpr Vec3 NATURAL_LIP_TINT{0.86f, 0.56f, 0.6f};
constexpr Vec3 STEP_DOWN{0.78f, 0.7f, 0.73f};
constexpr Vec3 STEP_UP{0.06f, 0.055f, 0.04f};

} // namespace

// Both nodes are kept by reference, so they have to outlive the sitter.
Sitter::Sitter(const DataNode& person, const DataNode& colors)
    : _person(person), _colors(colors), _width(person.Get("width", 1.0f)), _length(person.Get("length", 1.0f)),
      _jaw(person.Get("jaw", 1.0f)), _nose(person.Get("nose", 1.0f)) {}

Vec3 Sitter::ColorOf(const DataNode& paint) const {
    const std::string& text = paint.Text();
    if (text.starts_with('#'))
        return paint.As<Color>();
    // "hair-2" splits into "hair" and -2. A name without a sign gets 0 steps, so the test below
    // rejects only a suffix that does not parse or an unknown name.
    const std::size_t sign = text.find_first_of("+-");
    const std::string name = text.substr(0, sign);
    const auto steps = sign == std::string::npos ? 0.0f : ParseNumber<float>(text.substr(sign));
    if (!steps || !(_person.Has(name) || _colors.Has(name) || name == "lip"))
        paint.Fail("'" + text + "' is no paint");
    return Toned(ColorOf(name), *steps);
}

Vec3 Sitter::ColorOf(const std::string& name) const {
    // A person's own entry wins over the derived lip color and over the shared colors.
    if (const DataNode* own = _person.Find(name))
        return ColorOf(*own);
    return name == "lip" ? ColorOf("skin") * NATURAL_LIP_TINT : Vec3(_colors[name].As<Color>());
}

Vec2 Sitter::PlaceOnHead(Vec3 point) const {
    const Vec2 fromNose = Vec2(point.x, point.y - NOSE_Y) / NOSE_REACH;
    // The nose factor acts fully at the nose's center and fades smoothly: 24 units to the side,
    // about 37 percent of it is left.
    const float onNose = std::exp(-glm::dot(fromNose, fromNose));
    const float onJaw = glm::smoothstep(EYE_Y, JAW_Y, point.y) * (1 - glm::smoothstep(JAW_Y, CHEST_Y, point.y));
    const float across = Clamp01(std::abs(point.x) / FACE_HALF_WIDTH);
    const float depth = FACE_DEPTH * (1 - across * across) * glm::smoothstep(CROWN_Y, BROW_Y, point.y) *
                        (1 - glm::smoothstep(JAW_Y, CHEST_Y, point.y));

    const float x = point.x * _width * glm::mix(1.0f, _jaw, onJaw) * glm::mix(1.0f, _nose, onNose);
    // Only points below the eyes move, by an amount that stops growing 130 units down. With a
    // length of 1.1, y 218 sinks by 4.4 and everything from y 304 on by 13, so the neck follows
    // the chin unstretched.
    const float y = point.y + glm::clamp(point.y - EYE_Y, 0.0f, BROW_Y) * (_length - 1);
    // Turning pushes near points sideways: the full depth of 56 shifts the middle of the face by
    // about 16.5 units before the zoom, and its edges by none.
    return CENTER + ZOOM * Vec2(x * std::cos(TURN) + (depth + point.z) * std::sin(TURN), y);
}

Vec2 Sitter::PlaceOnBody(Vec3 point) const {
    return CENTER + ZOOM * Vec2(point.x * _width + BODY_SHIFT, point.y);
}

Vec3 Toned(Vec3 color, float steps) {
    // Darkening multiplies, so it nears black without passing it. Red keeps more than green: two
    // steps leave 0.61 of red but 0.49 of green.
    if (steps < 0)
        return color * glm::pow(STEP_DOWN, Vec3(-steps));
    return glm::min(color * (1 + 0.14f * steps) + STEP_UP * steps, 1.0f);
}

} // namespace bake::portrait
