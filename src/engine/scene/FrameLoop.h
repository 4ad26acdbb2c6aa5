#pragma once

#include "engine/scene/Component.h"

/// Keeps the running components that use each callback, in the order they were shown, and calls them.
class FrameLoop {
public:
    /// Runs the first frames that are due, then the phase's callback on every running component that has it.
    static void Run(Phase phase);
    static void RunFirstFrames();

private:
    friend class Component;

    static void Add(Component& component);
    static void Remove(Component& component);
    static void CloseGaps(std::size_t phase);
};
