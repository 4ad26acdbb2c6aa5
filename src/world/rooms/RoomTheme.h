#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// On a room centre that brings its own walls or doorways. An empty list leaves the area's in force.
class RoomTheme : public Component {
public:
    std::vector<Template<>> RoomExits;
    std::vector<Template<>> GeneratorSectionWalls_No_Exit;
    std::vector<Template<>> GeneratorSectionWalls_Exit;

    void Describe(Fields& fields) override;
};
