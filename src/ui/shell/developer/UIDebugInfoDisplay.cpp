/*
 * Asks for the pad's report on each frame and rewrites the whole label from it, so no state is
 * kept here.
 */
#include "ui/shell/developer/UIDebugInfoDisplay.h"

#include "engine/platform/Devices.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

namespace {

// A comma follows each number: 2 and 5 give "2,5,", and an empty list gives an empty text.
std::string Listed(const std::vector<int>& indexes) {
    std::string text;
    for (const int index : indexes)
        text += fmt::format("{},", index);
    return text;
}

} // namespace

void UIDebugInfoDisplay::OnFrame() {
    const Devices::PadReport pad = Devices::ReportOnPad();
    GetNode().Require<Label>().Text =
        fmt::format("Platform = {0}\nController = {1}\nAnalog Index = {2}\nButton Index = {3}\n", pad.Platform,
                    pad.Name, Listed(pad.UnmappedAxes), Listed(pad.UnmappedButtons));
}
