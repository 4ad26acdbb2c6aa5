#pragma once

/// Turns what the fingers do into the pointer callbacks of the interface's nodes.
class Pointers {
public:
    /// Once a frame, before the game's own work.
    static void Dispatch();
    static void Reset();
};
