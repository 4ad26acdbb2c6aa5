#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Label;

/// The HUD's panel for the two quests that count something. It hides its own node when neither runs.
class UIQuestHUD : public Component {
public:
    Color TextColorHighlight{1};
    Ref<Label> QuestNameText;
    Ref<Label> DetailsText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    void ManageQuestChange();
    void RefreshDetails();
};
