#include "ui/shell/developer/FPSCounterLabel.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace {

constexpr double MEASURE_PERIOD = 0.5;

} // namespace

void FPSCounterLabel::OnFirstFrame() {
    _periodEnd = Time::Real() + MEASURE_PERIOD;
    GetNode().SetActive(false);
}

void FPSCounterLabel::OnFrame() {
    ++_frames;
    if (Time::Real() <= _periodEnd)
        return;
    GetNode().Require<Label>().Text = fmt::format("{} fps", std::exchange(_frames, 0) / MEASURE_PERIOD);
    // From now, or it would spend a frame on each period that it was hidden for.
    _periodEnd = Time::Real() + MEASURE_PERIOD;
}
