#pragma once

#include "engine/scene/Component.h"

/// The portal to the next level or, when red, to the next area.
class LevelExit : public Component {
public:
    Ref<Node> PortalGreen;
    Ref<Node> PortalRed;

    void Describe(Fields& fields) override;

    void SetUpExit(bool isAreaExit);

private:
    bool _isAreaExit = false;
};
