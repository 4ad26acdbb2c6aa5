#pragma once

#include "engine/storage/Database.h"
#include "playtest/SaveSetup.h"
#include "playtest/monkey/SaveAudit.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <functional>

/// Every row of the save files, table by table.
inline std::string SavedRows() {
    std::string rows;
    for (const std::string& table :
         {"Character", "CharacterExtra", "Item", "ItemEnchantment", "CharacterSkill", "CharacterPassiveSkill",
          "AccountResource", "CharacterArena", "CharacterQuest", "Settings", "SettingsExtra"})
        rows += table + ": " + playtest::SaveSetup::Sql("Select * From " + table + " Order By 1, 2") + "\n";
    return rows;
}

/// Cuts an action off at each of its writes in turn, as a full disk would. After each cut the files must be as they
/// were, and the memory must differ from them no more than it did (a fixture may set up the memory alone); the next try
/// cuts one write later, until the action runs whole and changes the files. Returns how many writes it made.
inline int CutAtEachWrite(const std::function<void()>& action) {
    constexpr int MOST_WRITES = 1000;
    for (int writes = 0; writes < MOST_WRITES; ++writes) {
        const std::string before = SavedRows();
        const std::vector<std::string> differences = playtest::SaveAudit::Differences();
        const LogCapture log; // What a key's handler throws is logged.
        Database::WritesBeforeFailure = writes;
        try {
            action();
        } catch (const std::exception&) {
        }
        const bool isCut = Database::WritesBeforeFailure < 0;
        Database::WritesBeforeFailure = -1;
        if (!isCut) {
            EXPECT_THAT(log.Errors, testing::IsEmpty());
            EXPECT_NE(SavedRows(), before) << "the whole action changed nothing";
            return writes;
        }
        EXPECT_EQ(SavedRows(), before) << "cut off after " << writes << " writes";
        EXPECT_THAT(playtest::SaveAudit::Differences(), testing::UnorderedElementsAreArray(differences))
            << "cut off after " << writes << " writes";
        if (testing::Test::HasFailure())
            return writes;
    }
    ADD_FAILURE() << "the action never ran whole";
    return MOST_WRITES;
}
