/*
 * Counts down from a fixed start tick instead of adding up frame times, so skipped or slow frames
 * cause no drift. The first frame decides whether the timer runs at all, and OnFrame then rewrites
 * the text about once a second. The run time goes to AdventureProgressManager with each rewrite.
 */
#include "ui/shell/hud/UIQuestTimer.h"

#include "engine/core/LocalClock.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"

namespace {

constexpr float REFRESH_SECONDS = 1;

} // namespace

void UIQuestTimer::Describe(Fields& fields) {
    fields("QuestNameText", QuestNameText);
    fields("TimerText", TimerText);
}

void UIQuestTimer::OnFirstFrame() {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    SetRunning(hero.IsRunnerQuestActive());
    if (!hero.IsRunnerQuestActive())
        return;
    // Added only while a runner quest is active. A change of quest after that stops the run and
    // hides the node.
    hero.onQuestChange.AddListener(this, &UIQuestTimer::ManageQuestChange);
    StartQuestTimer(RoundToInt(hero.CurrentQuestData->Required));
}

void UIQuestTimer::OnFrame() {
    if (_isStarted && Time::Now() > _lastRefresh + REFRESH_SECONDS) {
        _lastRefresh = Time::Now();
        RefreshTime();
    }
}

void UIQuestTimer::StartQuestTimer(int timeLimitSeconds) {
    _timeLimitSeconds = timeLimitSeconds;
    _isStarted = true;
    _lastRefresh = Time::Now() - REFRESH_SECONDS;
    _startTicks = LocalClock::Ticks();
    QuestNameText->Text = GameGlobalData::CurrentCharacter.CurrentQuestData->Quest->Name;
    RefreshTime();
}

void UIQuestTimer::SetRunning(bool isRunning) {
    AdventureProgressManager::IsRunnerQuestInProgress = isRunning;
    AdventureProgressManager::RunnerQuestCurrentRunTime = 0;
    GetNode().SetActive(isRunning);
}

void UIQuestTimer::RefreshTime() {
    const TimeSpan elapsed{LocalClock::Ticks() - _startTicks};
    // With a limit of 90 seconds and 25 elapsed, 65 remain and the label reads "01m : 05s". Past
    // the limit it stays at zero, while the run time below goes on growing.
    const TimeSpan remaining{std::max<std::int64_t>(0, TimeSpan::FromSeconds(_timeLimitSeconds).Ticks - elapsed.Ticks)};
    AdventureProgressManager::RunnerQuestCurrentRunTime = RoundToInt(elapsed.TotalSeconds());
    TimerText->Text = fmt::format("{:02}m : {:02}s", remaining.Minutes(), remaining.Seconds());
}
