#pragma once

#include "playtest/SaveSetup.h"
#include "support/EngineTest.h"

using playtest::SaveSetup::CreateHero;
using playtest::SaveSetup::GiveAssortedItems;
using playtest::SaveSetup::GiveItem;
using playtest::SaveSetup::LoadGameData;
using playtest::SaveSetup::Sql;

/// A test with the real catalog loaded, new saves, and a playing hero: a warrior of level 1 with a starting axe.
class GameTest : public EngineTest {
protected:
    CurrentCharacterData& Hero = CreateHero();

    /// Starts the game again and plays the first hero of the saves.
    void RelaunchAndLoad() {
        Relaunch();
        LoadGameData();
        GameGlobalData::SetCurrentCharacter(GameGlobalData::Characters.at(0)->ID);
    }
};
