/*
 * Draws one sprite in several ways and measures the triangles that land in the batch, to show that
 * clear parts are cut away without changing the rest. CoverOf gives both the summed area and the
 * range along x; where they agree, the kept part is covered without gaps or overlaps.
 */
#include "engine/ui/Painter.h"
#include "engine/assets/Texture.h"
#include "engine/render/QuadBatch.h"

#include <gmock/gmock.h>

namespace {

constexpr int SIDE = 64;

/// What of the area the batch's triangles cover, and how far along x they reach.
struct Cover {
    float Left = std::numeric_limits<float>::max();
    float Right = std::numeric_limits<float>::lowest();
    float Area = 0;
};

Cover CoverOf(const QuadBatch& batch) {
    Cover cover;
    const auto& corners = batch.Corners();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec2 a(corners[i].Position), b(corners[i + 1].Position), c(corners[i + 2].Position);
        // Half the cross product of two sides; the absolute value lets triangles of either winding
        // count.
        cover.Area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        for (const Vec2& corner : {a, b, c}) {
            cover.Left = std::min(cover.Left, corner.x);
            cover.Right = std::max(cover.Right, corner.x);
        }
    }
    return cover;
}

TEST(PainterTest, ASpriteIsDrawnOnlyWhereItShowsAndWithItsColoursWhereItDoes) {
    // Opaque in its right quarter only; decoded, as the first drawing of it does.
    Bitmap pixels(SIDE, SIDE, glm::u8vec4(0));
    for (int y = 0; y < SIDE; ++y)
        for (int x = SIDE * 3 / 4; x < SIDE; ++x)
            pixels.At(x, y) = glm::u8vec4(255);
    const Texture sprite(std::move(pixels), Texture::Use::Sprite);
    sprite.TakeChanges(true);

    // Equal Left and Right mean that nothing may be drawn. The sprite is opaque from x = 48, so a
    // left edge of 44 keeps 4 more beside it, and mirrored that becomes 64 - 44 = 20.
    const struct {
        const char* What;
        float Side;
        Area Uv;
        float Left, Right;
    } cases[] = {
        // The cells next to the opaque ones stay, for what filtering spills into them.
        {"upright", SIDE, Painter::WHOLE_TEXTURE, 44, 64},
        {"mirrored", SIDE, {{1, 1}, {0, 0}}, 0, 20},
        {"the clear half of it", SIDE, {{0, 1}, {0.5f, 0}}, 0, 0},
        {"so small that its mipmaps spill", SIDE / 4.0f, Painter::WHOLE_TEXTURE, 0, 16},
    };
    for (const auto& drawn : cases) {
        QuadBatch batch;
        Painter painter(batch);
        painter.Draw(&sprite, {{0, 0}, Vec2(drawn.Side)}, drawn.Uv, Color(0, 0, 0, 1), Color(1));
        const Cover cover = CoverOf(batch);
        if (drawn.Left == drawn.Right) {
            EXPECT_EQ(cover.Area, 0) << drawn.What;
            continue;
        }
        EXPECT_EQ(cover.Left, drawn.Left) << drawn.What;
        EXPECT_EQ(cover.Right, drawn.Right) << drawn.What;
        EXPECT_NEAR(cover.Area, (drawn.Right - drawn.Left) * drawn.Side, 0.01f) << drawn.What;
        // Black at the bottom, white at the top: a corner that the cutting makes at y = 16 of 64
        // needs a red of about 64.
        for (const QuadBatch::Corner& corner : batch.Corners())
            EXPECT_NEAR(corner.Color.r, corner.Position.y / drawn.Side * 255, 1) << drawn.What << " keeps its shading";
    }
}

} // namespace
