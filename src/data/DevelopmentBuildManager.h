#pragma once

#include <algorithm>

/// The developer screen's switch for the level at which new heroes start.
class DevelopmentBuildManager {
public:
    static constexpr int MAX_LEVEL = 50;

    static int CreateCharacterLevel() { return _createCharacterLevel; }
    static void SetCreateCharacterLevel(int level) { _createCharacterLevel = std::clamp(level, 1, MAX_LEVEL); }

private:
    static inline int _createCharacterLevel = 1;
};
