#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

class Label;

/// Counts the runner quest down and measures the run. It goes by the local clock, so a pause counts too.
class UIQuestTimer : public Component {
public:
    Ref<Label> QuestNameText;
    Ref<Label> TimerText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartQuestTimer(int timeLimitSeconds);

private:
    void SetRunning(bool isRunning);
    void ManageQuestChange() { SetRunning(false); }
    void RefreshTime();

    std::int64_t _startTicks = 0;
    int _timeLimitSeconds = 0;
    float _lastRefresh = 0;
    bool _isStarted = false;
};
