#pragma once

#include "engine/core/Text.h"
#include "state/GameGlobals.h"

struct SettingsDTO {
    int ID = 0;
    int DatabaseVersion = 0;
    GameGlobals::ControlModes ControlMode{};
    float SoundsVolume = 0;
    float MusicVolume = 0;
};

/// The options are numbers kept as text. One that is empty, or no number, counts as its default.
struct SettingsExtraDTO {
    int ID = 0;
    bool ShowDamage = false;
    bool ShowEnemySelection = false;
    std::string ExtraOption1;
    std::string ExtraOption2;
    std::string ExtraOption3;
    std::string ExtraOption4;

    int ResolutionLevel() const { return ParseNumber<int>(ExtraOption1).value_or(0); }
    int TextureLevel() const { return ParseNumber<int>(ExtraOption2).value_or(0); }
    float LookAroundSensitivity() const { return ParseNumber<float>(ExtraOption3).value_or(1); }
    int LookAroundYInvert() const { return ParseNumber<int>(ExtraOption4).value_or(1); }
};
