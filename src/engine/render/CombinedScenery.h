#pragma once

#include "engine/scene/Component.h"

/// At its first frame, merges the rigid meshes below its node into scenery, for a set that no room builder bakes.
class CombinedScenery : public Component {
public:
    void OnFirstFrame() override;
};
