/*
 * Works out what a paint looks like at a point. `Paint::At` scales the point by the grain's size,
 * and `MarkOf` hands it to one of the grain functions. The resulting `Mark` then mixes the paint's
 * two colours and sets height, gloss and glow. `Coat::Add` lets a caller blend several paints by
 * their shares.
 */
#include "bake/sculpt/Paint.h"

#include "bake/sculpt/Noise.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace bake::sculpt {
namespace {

using glm::smoothstep;

/// A grain at one point: how much of the second colour shows, its height from 0 to 1, and its lightness.
struct Mark {
    float Second = 0;
    float Height = 0;
    float Shade = 1;
};

// A sine moved into the range 0 to 1, with one full wave a unit.
float Wave(float place) {
    return 0.5f + 0.5f * std::sin(place * glm::two_pi<float>());
}

/// A point seen along the axis that its surface faces most, for grains that are drawn flat.
glm::vec2 Flat(glm::vec3 point, glm::vec3 normal) {
    const glm::vec3 facing = glm::abs(normal);
    if (facing.y > facing.x && facing.y > facing.z) {
        return {point.x, point.z};
    }
    return {facing.x > facing.z ? point.z : point.x, point.y};
}

Mark Mottle(glm::vec3 point) {
    const float pores = Noise(point * 9.0f);
    return {smoothstep(0.35f, 0.7f, Clouds(point)), 0.6f * Noise(point * 3.7f) + 0.4f * pores, 0.9f + 0.2f * pores};
}

Mark Warts(glm::vec3 point) {
    const Cell cell = CellAt(point);
    // With its edges in falling order, smoothstep runs from 1 down to 0. A wart is full within 0.1
    // of its seed and ends between 0.15 and 0.5 away, depending on the cell's chance.
    const float wart = smoothstep(0.15f + 0.35f * cell.Chance, 0.1f, cell.ToSeed);
    const float blotch = smoothstep(0.35f, 0.7f, Clouds(point * 0.22f));
    return {blotch * (1 - wart), wart + 0.35f * smoothstep(0.0f, 0.3f, cell.ToBorder), 0.95f + 0.3f * wart};
}

Mark Scales(glm::vec3 point) {
    const Cell cell = CellAt(point);
    // The dome rises from the cell's border, where the second colour is strongest, and is flat on
    // top from 0.4 inwards.
    const float dome = smoothstep(0.0f, 0.4f, cell.ToBorder);
    return {1 - smoothstep(0.0f, 0.2f, cell.ToBorder), dome, 0.75f + 0.5f * cell.Chance};
}

Mark Cracks(glm::vec3 point) {
    const float grit = Clouds(point * 4.0f);
    // Shifting the point by the grit roughens the borders, which would otherwise be straight.
    const Cell cell = CellAt(point + 0.35f * grit);
    // The noise varies where a crack fades out, from 0.02 to 0.14 away from the border.
    const float crack = smoothstep(0.02f + 0.12f * Noise(point * 0.8f), 0.01f, cell.ToBorder);
    return {crack, 0.6f * (1 - crack) + 0.5f * grit, 0.55f + 0.3f * cell.Chance + 0.6f * grit};
}

// Nothing here favours a direction; the streaks come from a paint whose `Size` is longer along one
// axis. The second colour lies in the low strands.
Mark Streaks(glm::vec3 point) {
    const float strand = Clouds(point);
    return {smoothstep(0.65f, 0.3f, strand), strand};
}

Mark Bands(glm::vec3 point) {
    const float place = point.x + point.y + point.z + 0.7f * Noise(point * 0.4f);
    const float across = glm::fract(place);
    // The two terms meet at 1 on either side of a whole number, so the gap has no jump where
    // `fract` starts again.
    const float gap = smoothstep(0.22f, 0.05f, across) + smoothstep(0.95f, 1.0f, across);
    return {gap, (1 - gap) * (1 - 0.5f * across), 0.8f + 0.35f * Chance({glm::floor(place), 0, 0})};
}

Mark Weave(glm::vec3 point) {
    const float creases = Noise(point * glm::vec3(4, 0.9f, 4));
    // Two noises, each stretched along a different axis, cross like warp and weft.
    const float threads = Noise(point * glm::vec3(18, 5, 18)) + Noise(point * glm::vec3(5, 18, 5));
    return {smoothstep(0.4f, 0.75f, Clouds(point)), creases + 0.08f * threads,
            0.72f + 0.2f * creases + 0.18f * threads};
}

Mark Mail(glm::vec2 flat) {
    // Every other row is moved by half a link. The second wave is 0 at whole y, just where the row
    // changes, so the shift leaves no visible step.
    const float link = Wave(flat.x + 0.5f * glm::floor(flat.y)) * Wave(flat.y - 0.25f);
    return {smoothstep(0.45f, 0.05f, link), link};
}

Mark Rust(glm::vec3 point) {
    const float dents = Noise(point * 3.0f);
    const float rust = smoothstep(0.5f, 0.66f, 0.8f * Clouds(point) + 0.2f * Noise(point * 11.0f));
    return {rust, dents - 0.25f * rust, 0.85f + 0.3f * dents};
}

Mark Veins(glm::vec3 point) {
    const float cloud = Clouds(point);
    // A vein is the thin line along which the cloud passes through 0.5, fading out 0.035 to either
    // side.
    const float vein = smoothstep(0.035f, 0.005f, std::abs(cloud - 0.5f));
    return {vein, vein, 0.6f + 0.8f * cloud};
}

/// Rows of letters, each a few strokes of a coarse grid.
Mark Glyphs(glm::vec2 flat) {
    const glm::vec2 stroke = flat * glm::vec2(4, 6);
    const glm::ivec2 dot(glm::floor(stroke));
    // A letter fills one unit, cut into 4 columns and 6 rows. The last column and the last two
    // rows stay blank as spacing: x = 1.6 falls in column 2, a stem.
    const glm::ivec2 inLetter(glm::fract(flat) * glm::vec2(4, 6));
    const bool isStem = inLetter.x % 2 == 0;
    // In a stem two rows share one seed, so its strokes are at least two dots tall; the column
    // between the stems decides dot by dot.
    const glm::ivec3 seed(dot.x, isStem ? static_cast<int>(glm::floor(stroke.y / 2)) : dot.y, 0);
    const float ink = inLetter.x < 3 && inLetter.y < 4 && Chance(seed) < (isStem ? 0.55f : 0.35f) ? 1.0f : 0.0f;
    return {ink, 1 - ink, 0.85f + 0.3f * Noise({flat * 0.5f, 0})};
}

Mark MarkOf(Paint::Grains grain, glm::vec3 point, glm::vec3 normal) {
    using enum Paint::Grains;
    // clang-format off
    switch (grain) {
    // The enumerators hide the functions of the same names, so these must be called with
    // `sculpt::`.
    case Mottle:  return sculpt::Mottle(point);
    case Warts:   return sculpt::Warts(point);
    case Scales:  return sculpt::Scales(point);
    case Cracks:  return sculpt::Cracks(point);
    case Streaks: return sculpt::Streaks(point);
    case Bands:   return sculpt::Bands(point);
    case Weave:   return sculpt::Weave(point);
    case Mail:    return sculpt::Mail(Flat(point, normal));
    case Rust:    return sculpt::Rust(point);
    case Veins:   return sculpt::Veins(point);
    case Glyphs:  return sculpt::Glyphs(Flat(point, normal));
    }
    // clang-format on
    return {};
}

} // namespace

// A plain weighted sum: the shares must add up to 1 for the result to be an average.
void Coat::Add(const Coat& other, float share) {
    Color += other.Color * share;
    Height += other.Height * share;
    Gloss += other.Gloss * share;
    Metal += other.Metal * share;
    Glow += other.Glow * share;
    Wear += other.Wear * share;
}

Coat Paint::At(glm::vec3 point, glm::vec3 normal) const {
    // Where the second colour shows fully, 0.4 of the gloss is left.
    constexpr float SECOND_DULLNESS = 0.6f;
    // One unit of the grain spans `Size` metres, so no part of `Size` may be 0.
    const Mark mark = MarkOf(Grain, point / Size, normal);
    // The height is centred, so that a grain goes as far in as out: a `Bump` of 0.01 gives -0.005
    // to 0.005 for marks from 0 to 1.
    return {.Color = glm::mix(Color, Second, mark.Second) * mark.Shade,
            .Height = (mark.Height - 0.5f) * Bump,
            .Gloss = Gloss * (1 - SECOND_DULLNESS * mark.Second),
            .Metal = Metal,
            .Glow = glm::mix(Glow, SecondGlow, mark.Second),
            .Wear = Wear};
}

} // namespace bake::sculpt
