/*
 * Builds one table of steps by passing it through each group's function in turn.
 */
#include "playtest/steps/Steps.h"

namespace playtest {

Steps AllSteps() {
    Steps steps;
    AddBasicSteps(steps);
    AddSaveSteps(steps);
    AddViewSteps(steps);
    AddRoomSteps(steps);
    AddInterfaceSteps(steps);
    AddFightSteps(steps);
    AddItemSteps(steps);
    return steps;
}

} // namespace playtest
