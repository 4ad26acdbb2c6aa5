/*
 * Samples painted layers at chosen points to check that patterns join at their edges and that
 * normals slope the right way.
 */
#include "bake/material/Layer.h"
#include "bake/material/MaterialBaker.h"

#include <gtest/gtest.h>

namespace {

TEST(Materials, EveryPatternTiles) {
    for (const std::string pattern : {"bricks: [3, 5], jitter: 0.5", "planks: [4, 1]", "cells: 4", "noise: [2, 9]",
                                      "cracks: 3, width: 0.1", "spots: 5, width: 0.1", "veins: 3, width: 0.1"}) {
        const bake::material::Layer layer(
            DataNode::Parse("{" + pattern + ", height: 1, tilt: 0.3, bevel: 0.1, warp: [0.1, 4], patches: [2, 0.9]}",
                            ""),
            7);
        const auto heightAt = [&](Vec2 uv) {
            bake::material::Texel texel;
            layer.Apply(uv, texel);
            return texel.Height;
        };
        float total = 0;
        // Twenty points from 0.013 to 0.963 are compared on opposite edges, left with right and
        // top with bottom.
        for (float along = 0.013f; along < 1; along += 0.05f) {
            EXPECT_NEAR(heightAt({0, along}), heightAt({1, along}), 1e-3f) << pattern;
            EXPECT_NEAR(heightAt({along, 0}), heightAt({along, 1}), 1e-3f) << pattern;
            // A layer that painted nothing would tile as well, so some height must have been seen.
            total += std::abs(heightAt({along, 0}));
        }
        EXPECT_GT(total, 0) << pattern;
    }
}

TEST(Materials, NormalsLeanAwayFromTheMiddleOfAStone) {
    constexpr int SIZE = 32;
    const bake::MaterialMaps maps = bake::PaintMaterial(
        DataNode::Parse("{size: 32, relief: 0.1, layers: [{bricks: 1, bevel: 0.3, height: 1}]}", ""));
    // A flat normal is stored as 0.5 in red and green. Row 3 lies on the upper bevel and leans up,
    // so green is above that; column 3 leans left, so red is below.
    EXPECT_GT(maps.Normals.At(SIZE / 2, 3).g, 0.6f) << "green points to the top";
    EXPECT_LT(maps.Normals.At(3, SIZE / 2).r, 0.4f) << "red points to the right";
}

} // namespace
