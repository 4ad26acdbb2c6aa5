/*
 * Declares the functions that add steps to a caller's table, and the one that returns them all
 * together.
 */
#pragma once

#include "playtest/Script.h"

namespace playtest {

/// docs/playtest.md lists them.
Steps AllSteps();

void AddBasicSteps(Steps& steps);
void AddSaveSteps(Steps& steps);
void AddViewSteps(Steps& steps);
void AddRoomSteps(Steps& steps);
void AddInterfaceSteps(Steps& steps);
void AddFightSteps(Steps& steps);
void AddItemSteps(Steps& steps);

} // namespace playtest
