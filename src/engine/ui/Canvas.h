#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// The root of a piece of interface. It covers the screen and is at least 1920 by 1080 units large. A canvas inside
/// another only groups. Nothing under a disabled canvas is drawn or touched, though it goes on running.
class Canvas : public Component {
public:
    /// Higher ones lie in front; among equals, the later made.
    int Order = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    static float PixelsPerUnit();
    /// Those that are running and inside no other, back to front.
    static std::vector<Canvas*> Roots();

    bool IsRoot() const;
};
