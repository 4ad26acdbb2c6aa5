#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "playtest/bench/Benchmarks.h"

namespace playtest {

void MeasureTitle(Driver& driver) {
    constexpr int FRAMES = 240;
    Template<>("Backdrop").Instantiate();
    PlayAndDraw(driver);
    Timings timings;
    for (int frame = 0; frame < FRAMES; ++frame)
        timings.Measure([&] { PlayAndDraw(driver); });
    Report("title_frame_ms", timings.Median());
    Report("title_triangles", Renderer::TriangleCount());
}

} // namespace playtest
