/*
 * Lays out canvases built from YAML and compares the screen rectangles of their elements, rounded
 * to whole pixels, with fixed values. The canvas scales with the screen, so sizes in the text
 * equal pixels at 1920 by 1080, the size that the fixture sets. The last test draws into a batch
 * instead and measures the corners that come out.
 */
#include "engine/platform/Screen.h"
#include "engine/render/QuadBatch.h"
#include "engine/ui/Element.h"
#include "engine/ui/Interface.h"
#include "support/EngineTest.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { Screen::SetSize({1920, 1080}); }

    static Node& SpawnCanvas(const std::string& children) {
        return Spawn("{components: {Canvas: }, children: {" + children + "}}");
    }

    /// Left, bottom, right, top.
    static std::array<int, 4> Edges(const Area& area) {
        return {RoundToInt(area.Min.x), RoundToInt(area.Min.y), RoundToInt(area.Max.x), RoundToInt(area.Max.y)};
    }

    static std::array<int, 4> Edges(const Node* node) { return Edges(Placement::Of(*node).ScreenBounds()); }
};

TEST_F(LayoutTest, ElementsKeepToTheirAnchorsOnEveryShapeOfScreen) {
    const Node& canvas = SpawnCanvas(R"(
        Corner: {extends: ui/Box, Anchor: TopRight, Position: [-20, -40], Size: [200, 100]},
        Strip: {extends: ui/Box, Anchor: Bottom, Size: [-120, 60]})");
    // The scale is the smaller ratio to 1920 by 1080: 960 by 720 gives min(0.5, 0.67) = 0.5, so
    // the corner's right edge is 960 - 20 * 0.5 = 950. Strip stretches across the canvas, and its
    // width of -120 leaves 60 units free at either side.
    const struct {
        glm::ivec2 Size;
        std::array<int, 4> Corner, Strip;
    } screens[] = {{{1920, 1080}, {1700, 940, 1900, 1040}, {60, 0, 1860, 60}},
                   {{960, 720}, {850, 650, 950, 700}, {30, 0, 930, 30}},
                   {{1260, 540}, {1150, 470, 1250, 520}, {30, 0, 1230, 30}}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.Size);
        EXPECT_EQ(Edges(canvas.Find("Corner")), screen.Corner);
        EXPECT_EQ(Edges(canvas.Find("Strip")), screen.Strip);
    }
}

TEST_F(LayoutTest, AScreenPositionHoldsUnderAScaledParent) {
    Screen::SetSize({1280, 720});
    const Node& canvas = SpawnCanvas("Outer: {extends: ui/Box, Size: 400, scale: 0.5, children: "
                                     "{Inner: {extends: ui/Box, Anchor: BottomLeft, Size: 90}}}");
    canvas.Find("Outer/Inner")->Require<Element>().SetScreenPosition({100, 200});
    // 1280 / 1920 times the parent's 0.5 is 1/3, so 90 units cover 30 pixels.
    EXPECT_THAT(Edges(canvas.Find("Outer/Inner")), testing::ElementsAre(100, 200, 130, 230));
}

TEST_F(LayoutTest, LinesShareWhatIsLeftAndGridsFillRowByRow) {
    const Node& canvas = SpawnCanvas(R"(
        Row: {extends: ui/Row, Anchor: BottomLeft, Size: [500, 50], Spacing: 10,
              children: {Fixed: {extends: ui/Box, Size: [80, 0]}, Free: {count: 2}}},
        Grid: {extends: ui/Grid, Columns: 2, Cell: 100, Gather: TopLeft, children: {Cell: {count: 3}}})");
    // 500 less 80 and two gaps of 10 leaves 400, or 200 for each Free.
    EXPECT_THAT(Edges(canvas.Find("Row/Free2")), testing::ElementsAre(300, 0, 500, 50));
    canvas.Find("Row/Free1")->SetActive(false);
    // An inactive child takes neither room nor gap: 500 - 80 - 10 = 410.
    EXPECT_THAT(Edges(canvas.Find("Row/Free2")), testing::ElementsAre(90, 0, 500, 50));
    EXPECT_THAT(Edges(canvas.Find("Grid/Cell3")), testing::ElementsAre(0, 870, 100, 970));
}

TEST_F(LayoutTest, FillsAndMasksCutWhatIsDrawn) {
    SpawnCanvas(R"(Window: {extends: ui/Box, Anchor: BottomLeft, Size: [400, 50], components: {Mask: }, children:
                      {Bar: {extends: ui/Image, Sprite: ui/Groove, Anchor: BottomLeft, Size: [400, 90], Fill: 0.25}}})");
    QuadBatch batch;
    Interface::Draw(batch);
    // Starts inside out so that the first corner sets both ends; with nothing drawn the check
    // fails.
    Area drawn{Vec2(1e6f), Vec2(-1e6f)};
    for (const QuadBatch::Corner& corner : batch.Corners())
        drawn = {glm::min(drawn.Min, Vec2(corner.Position)), glm::max(drawn.Max, Vec2(corner.Position))};
    // Fill keeps a quarter of the width of 400, and the mask cuts the height of 90 down to 50.
    EXPECT_THAT(Edges(drawn), testing::ElementsAre(0, 0, 100, 50));
}

} // namespace
