#pragma once

#include "data/Records.h"
#include "engine/scene/Lasting.h"
#include "engine/storage/Transaction.h"

class SqlManager;

/// Holds the three databases, loads them at launch, and has one write for each kind of change. A write touches only
/// the files: its caller changes the record in memory first.
class GameDataManager : public Lasting<GameDataManager> {
public:
    Ref<SqlManager> MainSqlManager;
    Ref<SqlManager> MainExtra01SqlManager;
    Ref<SqlManager> StaticSqlManager;
    /// Nothing is loaded until the developer screen asks for it.
    bool IsDevelopmentScreen = false;

    void Describe(Fields& fields) override;
    void OnInstanceCreate() override;

    /// Makes an action of several writes all or nothing, over both save files, and over the saved records in memory:
    ///
    ///     Transaction transaction = GameDataManager::Instance->BeginTransaction();
    ///     ...
    ///     transaction.Commit();
    Transaction BeginTransaction();

    /// Adds the tables that an older extra save lacks.
    void UpgradeDatabases();
    /// Replaces every record of GameGlobalData. The playing hero must be chosen again.
    void ReloadData();
    void LoadInitialGameData();
    /// Starts the main save afresh from its seed, for the developer screen. The extra save loses the rows of the heroes
    /// and items that went with it, and keeps its settings.
    void OverwriteMainSave();

    /// Returns the new hero's ID. Nothing in memory changes until ReloadData; nor does it for DismissCharacter.
    std::string CreateCharacter(const std::string& portraitSprite, const CharacterClassDTO& characterClass,
                                const std::string& characterName);
    void DismissCharacter(const std::string& characterID);
    void SaveCharacterData(const CharacterDTO& character);
    void RenameCharacter(const std::string& characterID, const std::string& characterName);

    void SaveNewItem(const ItemDTO& item);
    /// Writes who has the item, and where.
    void UpdateItem(const ItemDTO& item);
    void DeleteItem(const ItemDTO& item);
    void EnchantItem(const ItemDTO& item, bool isFirstEnchantment);

    void UpdateCharacterSkill(const CharacterSkillCompleteDTO& characterSkill);
    void UpdateCharacterPassiveSkill(const CharacterPassiveSkillCompleteDTO& characterPassiveSkill);

    /// Replaces the hero's quest.
    void SaveCharacterQuest(const CharacterQuestDTO& characterQuest);
    void UpdateCharacterQuest(const CharacterQuestDTO& characterQuest);
    void UpdateCharacterArena(const CharacterArenaDTO& characterArena);

    void SaveNewAccountResource(const AccountResourceDTO& accountResource);
    void UpdateAccountResource(const AccountResourceDTO& accountResource);
    void UpdateSettings(const SettingsDTO& settings, const SettingsExtraDTO& settingsExtra);

private:
    bool _initialDataLoaded = false;
};
