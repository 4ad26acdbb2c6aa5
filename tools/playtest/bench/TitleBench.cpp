#include "engine/scene/Scene.h"
#include "playtest/bench/Benchmarks.h"

namespace playtest {

void MeasureTitle(Driver& driver) {
    constexpr int FRAMES = 200;
    driver.Launch();
    driver.Until("the title", [] { return Scene::Name() == "TitleScene"; });
    PlayAndDraw(driver);
    Timings frames;
    Timings passes;
    // A plain pass beside each frame, so that the ratio of the two medians holds even while other work on the machine
    // comes and goes.
    for (int frame = 0; frame < FRAMES; ++frame) {
        frames.Measure([&] { PlayAndDraw(driver); });
        passes.Measure(DrawPlainPass);
    }
    Report("title_frame_ms", frames.Median());
    Report("title_frame_plain_passes", frames.Median() / passes.Median());
}

} // namespace playtest
