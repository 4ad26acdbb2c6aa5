#pragma once

#include "engine/scene/Component.h"

/// Saves the middle of the first frame that is drawn with it in the scene, as a portrait named after its node.
class IconCreator : public Component {
public:
    void OnFirstFrame() override;

private:
    void SavePNG();
};
