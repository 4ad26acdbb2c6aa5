#pragma once

/// The process's hold on memory that it has freed.
namespace Memory {

/// Hands freed memory back to the system. The allocator keeps what a frame frees for the next one; after a scene
/// load, what the old scene held is not wanted soon, and a phone may end a game that sits on it.
void HandBackFreed();

} // namespace Memory
