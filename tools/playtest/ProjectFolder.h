#pragma once

#include "engine/platform/Display.h"

namespace playtest {

/// The root of the checkout that this program was built in.
inline std::filesystem::path ProjectFolder() {
    return (Display::ProgramFolder() / "../..").lexically_normal();
}

} // namespace playtest
