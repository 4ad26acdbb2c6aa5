/*
 * Checks the core helpers against worked values: rounding, rotations, number formatting, random
 * draws, curves and YAML data. Most checks are plain calls with an expected result. The random
 * generator is shared state, so its test seeds it again wherever it needs a sequence to repeat.
 */
#include "engine/core/Curve.h"
#include "engine/core/DataNode.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. The last two cases have no int
    // value, and a plain cast of them would be undefined.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2},        {2.5, 2}, {-2.5, -2},
                                            {2.6, 3}, {1e12, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(Math, YawTurnsRightAndPitchLooksDown) {
    EXPECT_NEAR((FromEuler({0, 90, 0}) * Axis::FORWARD).x, 1, 1e-5);
    EXPECT_NEAR((FromEuler({90, 0, 0}) * Axis::FORWARD).y, -1, 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -130, 40})), Vec3(20, -130, 40)), 1e-3);
    // Straight up and straight down are parallel to the usual up vector, where a cross product
    // with it would be zero.
    for (const Vec3 direction : {Vec3(1, 2, -3), Axis::UP, -Axis::UP})
        EXPECT_LT(glm::distance(LookRotation(direction) * Axis::FORWARD, Normalized(direction)), 1e-5);
}

TEST(Text, FormatsNumbersByPattern) {
    // A # digit is dropped when it is a trailing zero, while a 0 digit stays. 0.285f lies just
    // below 0.285 in binary yet must round to 0.29, and a value that rounds to zero loses its
    // minus sign.
    const std::tuple<float, const char*, const char*> cases[] = {
        {1234567, "#,0", "1,234,567"}, {0, "#,0", "0"},      {-1000, "#,0", "-1,000"},
        {12.5f, "0.##k", "12.5k"},     {12, "0.##k", "12k"}, {0.285f, "0.##", "0.29"},
        {9.999f, "0.##", "10"},        {7, "00", "07"},      {-0.001f, "0.00", "0.00"}};
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), expected);
    EXPECT_EQ(FormatNumber(0.3f * 100), "30");
}

TEST(Random, KeepsToItsRangesAndItsSeed) {
    Random::Seed(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(Random::Range(-1, 2));
    // The upper bound is excluded. An empty or reversed range gives its lower bound.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);

    Random::Seed(7);
    const std::string guid = Random::NewGuid();
    EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(Random::NewGuid(), guid);
    Random::Seed(7);
    EXPECT_EQ(Random::NewGuid(), guid);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 4}}).Evaluate(0.5f), 1);
    // The curve is level between the keys at 0.1 and 1. A smooth spline would carry the steep rise
    // before them above 1. Outside the keys the end values hold.
    const Curve curve({{0, 0}, {0.1f, 1}, {1, 1}, {2, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
}

TEST(DataNode, ReadsMergesAndNamesTheLineOfAFault) {
    enum class Side { Left, Right = 5 };
    const DataNode data = DataNode::Parse("base: &b {size: 2, side: Right}\n"
                                          "door: {<<: *b, size: [1, 2, 3], tint: '#ff000080'}\n"
                                          "count: many\n",
                                          "doors.yaml");
    EXPECT_EQ(data["base"]["size"].As<Vec3>(), Vec3(2));
    // The door's own size wins over the merged one, while side still comes from the base. A single
    // number, as in the base, fills all three components.
    EXPECT_EQ(data["door"]["size"].As<Vec3>(), Vec3(1, 2, 3));
    EXPECT_EQ(data["door"]["side"].As<Side>(), Side::Right);
    EXPECT_NEAR(data["door"]["tint"].As<Color>().a, 0.5, 0.01);
    EXPECT_THAT([&] { data["count"].As<int>(); }, ThrowsMessage<ContentError>(StartsWith("doors.yaml:3:")));
    EXPECT_THAT([] { DataNode::Parse("a: 1\na: 2", "twice.yaml"); },
                ThrowsMessage<ContentError>(StartsWith("twice.yaml:2:")));
}
