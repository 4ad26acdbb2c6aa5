#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A townsman who stands at his stall. What he does, his idle and his greeting, comes from his animator and the
/// service beside him.
class NonPlayerCharacter : public Component {
public:
    void OnFirstFrame() override { _restRotation = GetNode().Rotation(); }

    const Quat& RestRotation() const { return _restRotation; }

private:
    Quat _restRotation{1, 0, 0, 0};
};
