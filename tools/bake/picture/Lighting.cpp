/*
 * Shades one surface point in linear light and encodes the sum for display. Lit adds up diffuse
 * light, a reflection of an imagined room and the surface's own glow, and hands the sum to
 * ToneMapped. Linear undoes the gamma step alone, so that painted colours can enter the sum.
 */
#include "bake/picture/Lighting.h"

namespace bake::picture {

namespace {

constexpr float GAMMA = 2.2f;
constexpr Vec3 KEY_COLOR{1.75f, 1.5f, 1.2f};
constexpr Vec3 RIM_COLOR{0.55f, 0.8f, 1.25f};
constexpr Vec3 SKY_COLOR{0.42f, 0.46f, 0.58f};
constexpr Vec3 FLOOR_COLOR{0.2f, 0.14f, 0.11f};
const Vec3 TO_RIM_LIGHT = glm::normalize(Vec3(0.85f, 0.2f, 0.5f));
constexpr float GLOW_BRIGHTNESS = 1.8f;
constexpr float PLAIN_REFLECTANCE = 0.06f;
/// Even bright metal keeps some of its own colour, or it would be lost against a dark slot.
constexpr float METAL_DIFFUSE_SHARE = 0.3f;

// Gives 1 where two unit vectors agree and falls off with the angle: at a right angle a tightness
// of 5 leaves exp(-5), about 0.007. A tightness of 0 gives 1 everywhere.
float Lobe(Vec3 direction, Vec3 toLight, float tightness) {
    return std::exp((glm::dot(direction, toLight) - 1) * tightness);
}

/// What a mirror would show in that direction, blurred as gloss falls.
Vec3 Surroundings(Vec3 direction, float gloss, float keyShare) {
    const float softness = glm::mix(0.9f, 0.12f, gloss);
    const float height = direction.y - 0.35f * direction.x;
    const Vec3 room = glm::mix(FLOOR_COLOR * 0.7f, SKY_COLOR * 1.3f, glm::smoothstep(-softness, softness, height));
    const float window = Lobe(direction, TO_KEY_LIGHT, glm::mix(2.0f, 6.0f, gloss)) * (0.4f + gloss);
    // At gloss 0 the lobe is 1 in every direction, and the cubed gloss is what removes the glint.
    const float glint = Lobe(direction, TO_KEY_LIGHT, 60 * gloss) * gloss * gloss * gloss * 5;
    // In shadow the reflected key light keeps 0.3 of its strength, while its diffuse light in Lit
    // drops to 0.
    return room + KEY_COLOR * (window + glint) * glm::mix(0.3f, 1.0f, keyShare) +
           RIM_COLOR * Lobe(direction, TO_RIM_LIGHT, 5) * 1.5f;
}

Vec3 ToneMapped(Vec3 light) {
    // Light of (3, 1, 0) has a spill of 2, which adds 0.12 to every channel, even the empty one.
    const float spill = std::max({light.r, light.g, light.b, 1.0f}) - 1; // Very bright colours burn towards white.
    return glm::pow(1.0f - glm::exp(-1.25f * (light + 0.06f * spill)), Vec3(1 / GAMMA));
}

} // namespace

Vec3 Lit(const SurfacePoint& point) {
    const Vec3 normal = point.Normal;
    const float gloss = Clamp01(point.Gloss);
    const float metal = Clamp01(point.Metal);
    const Vec3 ambient = glm::mix(FLOOR_COLOR, SKY_COLOR, 0.5f + 0.5f * normal.y) * point.Openness * 0.75f;
    const Vec3 key = KEY_COLOR * Clamp01(glm::dot(normal, TO_KEY_LIGHT)) * point.KeyShare;
    const Vec3 rim = RIM_COLOR * Clamp01(glm::dot(normal, TO_RIM_LIGHT)) * 1.6f;
    const Vec3 diffuse = point.Albedo * (ambient + (key + rim) * glm::mix(0.45f, 1.0f, point.Openness));

    // Sight runs from the camera to the surface, hence the minus. A surface seen head on gives 0
    // and one seen edge on gives 1, which lifts a glossy non-metal from 0.06 to 0.36.
    const float grazing = std::pow(1 - Clamp01(glm::dot(normal, -point.Sight)), 3.0f);
    const Vec3 reflectance = glm::mix(Vec3((PLAIN_REFLECTANCE + 0.3f * grazing) * gloss), point.Albedo, metal);
    const Vec3 mirrored = Surroundings(glm::reflect(point.Sight, normal), gloss, point.KeyShare) * point.Openness;
    return ToneMapped(diffuse * glm::mix(1.0f, METAL_DIFFUSE_SHARE, metal) + mirrored * reflectance +
                      point.Albedo * point.Glow * GLOW_BRIGHTNESS);
}

Vec3 Linear(Vec3 srgb) {
    return glm::pow(srgb, Vec3(GAMMA));
}

} // namespace bake::picture
