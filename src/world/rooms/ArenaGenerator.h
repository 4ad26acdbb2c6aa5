#pragma once

#include "world/rooms/RoomFinisher.h"

/// Bakes and lights the hand-built arena at its first frame, and removes itself.
class ArenaGenerator : public RoomFinisher {
public:
    /// Baked, and destroyed with all that is under it.
    Ref<Node> ArenaContainer;
    Ref<Node> LightsContainerObject;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Generate(); }

    void Generate();
    void SaveSpecialObjects();
};
