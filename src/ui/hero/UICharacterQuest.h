#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Canvas.h"

class Canvas;
class Image;
class Label;
class UIResourceGridBase;

/// The quest page: the hero's one quest with its story, progress and reward. One key starts it or claims it, another
/// trades it for a new one after an advert.
class UICharacterQuest : public Component {
public:
    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Ref<Image> QuestImage;
    Ref<Label> QuestTitleText;
    Ref<Label> QuestDetailsText;
    Ref<Label> QuestStatusText;
    Ref<Label> QuestProgressText;
    Ref<Image> StartClaimButtonImage;
    Ref<Label> StartClaimButtonText;
    /// Shown while the reward can be claimed.
    Ref<Node> StartClaimButtonGlow;
    Ref<UIResourceGridBase> QuestRewardGrid;
    /// The hero window's canvas.
    Ref<Canvas> ParentCanvas;
    /// A new quest has been made.
    Event<> onQuestRefresh;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Refresh();
    void StartClaimButtonClicked();
    void NewQuestClicked();
    void GenerateNewQuest();
    void ForceRefresh() { GenerateNewQuest(); }
    void ForceRefreshInitialize() { _forceRefresh = true; }

    std::string BuildQuestDetails() const;
    std::string BuildQuestProgress(bool isInProgress) const;
    static std::string EnemyLevelLocation(int area, const std::string& enemyName);

private:
    /// Pays the reward and the experience and makes the next quest, in memory and in the saves, or none of it.
    void Claim();

    bool _canStart = false;
    bool _canClaim = false;
    bool _forceRefresh = false;
};
