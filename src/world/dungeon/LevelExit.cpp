/*
 * Takes the run on to the next level or area when the living hero touches the portal. SetUpExit
 * decides which of the two it is. The first valid touch sets a latch, reports the time of a
 * running runner quest and then goes to the scene that MoveRunOn returns.
 */
#include "world/dungeon/LevelExit.h"

#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "world/dungeon/RoomExit.h"

void LevelExit::Describe(Fields& fields) {
    fields("PortalGreen", PortalGreen);
    fields("PortalRed", PortalRed);
}

void LevelExit::SetUpExit(bool isAreaExit) {
    _isAreaExit = isAreaExit;
    PortalGreen->SetActive(!_isAreaExit);
    PortalRed->SetActive(_isAreaExit);
}

// The new scene loads at the end of the frame, and until then the hero may touch the portal again.
void LevelExit::OnTriggerEnter(Collider& body) {
    if (_hasSentHero || !ArrivingHero(body))
        return;
    _hasSentHero = true;

    using Run = AdventureProgressManager;
    if (Run::IsRunnerQuestInProgress) {
        GameGlobalData::CurrentCharacter.QuestProgress(static_cast<float>(Run::RunnerQuestCurrentRunTime));
        Run::IsRunnerQuestInProgress = false;
        Run::RunnerQuestCurrentRunTime = 0;
    }
    SceneFlow::GoTo(MoveRunOn());
}

// Const only for the portal itself: each call advances the shared run counters, so it must run
// once per exit.
std::string_view LevelExit::MoveRunOn() const {
    using Run = AdventureProgressManager;
    CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    if (_isAreaExit) {
        const int oldArea = Run::CurrentArea;
        ++Run::CurrentArea;
        Run::CurrentLevel = 1;
        if (hero.UnlockedArea < Run::CurrentArea) {
            hero.UnlockedArea = Run::CurrentArea;
            hero.UnlockedLevel = 1;
            GameDataManager::Instance->SaveCharacterData(hero);
        }
        // CurrentArea has already moved on, so the area just left is compared: with three areas,
        // leaving area 3 leads to the end screen.
        return oldArea == Run::AreaCount ? SceneFlow::END_SCREEN : SceneFlow::DUNGEON;
    }
    ++Run::CurrentLevel;
    // Replaying an earlier area or level changes no unlock and saves nothing.
    if (hero.UnlockedArea == Run::CurrentArea && hero.UnlockedLevel < Run::CurrentLevel) {
        hero.UnlockedLevel = Run::CurrentLevel;
        GameDataManager::Instance->SaveCharacterData(hero);
    }
    return SceneFlow::DUNGEON;
}
