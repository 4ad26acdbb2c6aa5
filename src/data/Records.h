#pragma once

// One plain record for each table. Its members are named as the columns are, letter for letter.

#include "data/records/CharacterRecords.h"
#include "data/records/EnemyRecords.h"
#include "data/records/ItemRecords.h"
#include "data/records/QuestRecords.h"
#include "data/records/ResourceRecords.h"
#include "data/records/SettingsRecords.h"
#include "data/records/SkillRecords.h"
