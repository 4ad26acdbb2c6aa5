#pragma once

#include "engine/core/Math.h"

/// The surface that the game shows on, whether or not a window stands behind it. Sizes are in pixels.
class Screen {
public:
    /// A rectangle from the bottom left of the screen.
    struct Area {
        Vec2 Min{0};
        Vec2 Max{0};
    };

    static constexpr glm::ivec2 SMALLEST{320, 180};
    static constexpr glm::ivec2 LARGEST{8192, 8192};

    static glm::ivec2 Size() { return _size; }
    static int Width() { return _size.x; }
    static int Height() { return _size.y; }

    /// Frames are drawn at this share of the size, rounded, and stretched. Layout and input stay in the screen's own
    /// pixels.
    static void SetResolutionShare(float share) { _resolutionShare = share; }
    static glm::ivec2 Resolution() {
        const Vec2 scaled = Vec2(_size) * _resolutionShare;
        return glm::clamp(glm::ivec2(RoundToInt(scaled.x), RoundToInt(scaled.y)), {1, 1}, _size);
    }

    /// The part that no notch or rounded corner hides.
    static Area SafeArea() { return {_insets.Min, Vec2(_size) - _insets.Max}; }

    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetSleepAllowed(bool isAllowed) { _isSleepAllowed = isAllowed; }
    static bool IsSleepAllowed() { return _isSleepAllowed; }

    // For the platform, and for whatever plays in its place.
    static void SetSize(glm::ivec2 size) { _size = size; }
    static void SetSafeInsets(Vec2 leftAndBottom, Vec2 rightAndTop) { _insets = {leftAndBottom, rightAndTop}; }

private:
    static constexpr int USUAL_FRAME_RATE = 60;

    static inline glm::ivec2 _size{1};
    static inline float _resolutionShare = 1;
    static Area _insets;
    static inline int _targetFrameRate = USUAL_FRAME_RATE;
    static inline bool _isSleepAllowed = true;
};

inline Screen::Area Screen::_insets;
