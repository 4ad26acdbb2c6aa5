#include "world/dungeon/LevelExit.h"

#include "engine/scene/Fields.h"

void LevelExit::Describe(Fields& fields) {
    fields("PortalGreen", PortalGreen);
    fields("PortalRed", PortalRed);
}

void LevelExit::SetUpExit(bool isAreaExit) {
    _isAreaExit = isAreaExit;
    PortalGreen->SetActive(!_isAreaExit);
    PortalRed->SetActive(_isAreaExit);
}
