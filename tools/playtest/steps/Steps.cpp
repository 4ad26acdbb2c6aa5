#include "playtest/steps/Steps.h"

namespace playtest {

Steps AllSteps() {
    Steps steps;
    AddBasicSteps(steps);
    AddSaveSteps(steps);
    AddViewSteps(steps);
    AddInterfaceSteps(steps);
    return steps;
}

} // namespace playtest
