#include "engine/scene/Scene.h"
#include "playtest/bench/Benchmarks.h"

namespace playtest {

void MeasureTitle(Driver& driver) {
    constexpr int FRAMES = 200;
    driver.Launch();
    driver.Until("the title", [] { return Scene::Name() == "TitleScene"; });
    PlayAndDraw(driver);
    Timings timings;
    for (int frame = 0; frame < FRAMES; ++frame)
        timings.Measure([&] { PlayAndDraw(driver); });
    Report("title_frame_ms", timings.Median());
}

} // namespace playtest
