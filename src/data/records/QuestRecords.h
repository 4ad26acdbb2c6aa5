#pragma once

#include "state/GameGlobals.h"

#include <memory>

/// A kind of quest.
struct QuestDTO {
    GameGlobals::QuestDictionary ID{};
    std::string Name;
    std::string QuestTypeName;
    std::string QuestSprite;
    int MinCharacterLevel = 0;
    std::string Description;
};

/// A hero's one quest.
struct CharacterQuestDTO {
    std::string CharacterID;
    GameGlobals::QuestDictionary QuestID{};
    /// Counts; for a runner, the seconds of the last run and the time limit.
    float Progress = 0;
    float Required = 0;
    int ItemTemplateID = 0;
    int EnemyID = 0;
    int Area = 0;
    int Level = 0;
    bool InProgress = false;

    std::string EnemyName;
    std::string ItemName;
    std::shared_ptr<QuestDTO> Quest;

    bool IsCompleted() const {
        return QuestID == GameGlobals::QuestDictionary::Runner ? Progress > 0 && Progress < Required
                                                               : Progress >= Required;
    }
};
