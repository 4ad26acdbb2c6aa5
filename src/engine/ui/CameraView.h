#pragma once

#include "engine/ui/Graphic.h"

/// Shows what the camera with that tag sees, while that camera is on.
class CameraView : public Graphic {
public:
    std::string CameraTag;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Area& area) override;
};
