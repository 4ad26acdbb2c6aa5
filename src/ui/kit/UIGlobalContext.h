#pragma once

#include "engine/core/Ref.h"

#include <vector>

class Canvas;
class UITouchKey;

/// What all windows share: their count, the pause, and where the gamepad cursor goes back to.
class UIGlobalContext {
public:
    /// While set, windows dim what is behind them and pause the game.
    static inline bool ShowPopupBackground = true;
    /// The canvases of the start screen and of every window; the last is the topmost.
    static inline std::vector<Ref<Canvas>> ActiveCanvas;

    static void OpenPopup();
    static void ClosePopup();
    static int ActivePopups() { return static_cast<int>(_activePopupTouchKeys.size()); }

    /// As at launch.
    static void Reset();

private:
    /// For each open window, the key that the cursor stood on when it opened.
    static inline std::vector<Ref<UITouchKey>> _activePopupTouchKeys;
};
