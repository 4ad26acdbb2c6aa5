#pragma once

#include <functional>
#include <vector>

/// The saved records in memory as they are at one moment, and the playing hero's hold on them, so that a save that
/// fails halfway can take the memory back to where the files are. Records keep their addresses: whatever points at
/// one sees it as it was.
class StoreSnapshot {
public:
    static StoreSnapshot Take();
    void Restore() const;

private:
    std::vector<std::function<void()>> _restorers;
};
