#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class Graphic;
class Label;

/// The start screen's arena key with the hero's best, or the note that the arena is not open yet.
class UIArenaPanel : public Component {
public:
    Ref<Node> Container;
    Ref<Node> NonActiveText;
    Ref<Label> BestTierText;
    Ref<Label> BestRoundText;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Activate();
    /// Greys the panel, or shows the note in its place.
    void Deactivate(bool showMessage);
    void RefreshBestScore();

private:
    void ShowNote(bool isShown);

    std::vector<std::pair<Ref<Graphic>, Color>> _originalColors;
};
