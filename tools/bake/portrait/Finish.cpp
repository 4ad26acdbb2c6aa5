/*
 * Turns the slope of a painted surface into a number of tone steps, by finish. ToneOf measures how
 * far the slope faces the light, roughens that with mottling, and stacks Band steps whose edges
 * and heights give each finish its look.
 */
#include "bake/portrait/Finish.h"

#include "bake/image/Image.h"
#include "bake/portrait/Sitter.h"

namespace bake::portrait {

namespace {

constexpr Vec2 TO_LIGHT{-0.74f, -0.67f};
constexpr Vec2 MAIL_RING{7, 5};

/// A step of a height at `edge`, softened a little: light is laid on in flat tones, as with a brush.
float Band(float value, float edge, float height) {
    constexpr float SOFTNESS = 0.05f;
    return height * glm::smoothstep(edge - SOFTNESS, edge + SOFTNESS, value);
}

float MailPattern(Vec2 place) {
    Vec2 cell = place / MAIL_RING;
    // Shifts each row by half a ring against the one before, so that the rings interlock.
    cell.x += 0.5f * std::floor(cell.y);
    const float radius = glm::length((glm::fract(cell) - Vec2(0.5f, 0.25f)) * Vec2(1, 0.8f));
    // Gives 0.8 on the wire of a ring and -3.4 in the gaps.
    return 4.2f * (1 - glm::smoothstep(0.04f, 0.2f, std::abs(radius - 0.4f))) - 3.4f;
}

} // namespace

float ToneOf(Finishes finish, Vec2 slope, Vec2 place) {
    const float wear = Mottle(place / 16.0f) - 0.5f;
    const float light = glm::dot(slope, TO_LIGHT) + 0.16f * wear;
    // Darkens the picture from left to right: 0.6 at the left edge, 0 at 0.4 of the width, -0.9 at
    // the right edge. Skin and gems do without it.
    const float falloff = -1.5f * (place.x / Sitter::SIDE - 0.4f);
    switch (finish) {
    case Finishes::skin: return 0.55f * light + 0.2f * wear;
    case Finishes::matte:
        return falloff + 0.9f * light + Band(light, -0.2f, 0.8f) + Band(light, 0.4f, 0.3f) + 0.7f * wear - 0.8f;
    case Finishes::mail: return falloff + 2 * light + MailPattern(place);
    // The last two bands cancel beyond 0.55, which leaves a bright streak: light of 0.4 gives 3.2,
    // but 0.7 gives 0.2.
    case Finishes::gem: return Band(light, -0.1f, 1.2f) + Band(light, 0.3f, 3) - Band(light, 0.55f, 3) - 1;
    case Finishes::metal: break;
    }
    // Brightens the side turned well away from the light, as if lit from its surroundings.
    const float bounce = Band(-light, 0.55f, 1.5f);
    const float glint = Band(light, 0.24f, 1.7f) - Band(light, 0.5f, 1.2f) + Band(light, 0.8f, 1.5f);
    return falloff + 1.2f * light + Band(light, -0.1f, 1.5f) + bounce + glint + wear - 1.8f;
}

} // namespace bake::portrait
