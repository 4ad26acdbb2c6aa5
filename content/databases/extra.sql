-- The extra save as a new player gets it.

CREATE TABLE CharacterArena (CharacterID TEXT, Name TEXT, BestArenaTier INTEGER, BestArenaRound INTEGER);

CREATE TABLE CharacterQuest (
    CharacterID TEXT, QuestID INTEGER, Progress NUMERIC, Required NUMERIC, ItemTemplateID INTEGER,
    EnemyID INTEGER, Area INTEGER, Level INTEGER, InProgress INTEGER);

CREATE TABLE ItemEnchantment (
    ItemID TEXT, CharacterID TEXT, EnchantmentLevel INTEGER, MainStatBase INTEGER, MainStatCurrent INTEGER);

CREATE TABLE CharacterExtra (
    CharacterID TEXT, Name TEXT,
    ExtraField01 TEXT, ExtraField02 TEXT, ExtraField03 TEXT, ExtraField04 TEXT, ExtraField05 TEXT);

CREATE TABLE SettingsExtra (
    ID INTEGER, ShowDamage INTEGER, ShowEnemySelection INTEGER,
    ExtraOption1 TEXT, ExtraOption2 TEXT, ExtraOption3 TEXT, ExtraOption4 TEXT, ExtraOption5 TEXT);
INSERT INTO SettingsExtra (ID, ShowDamage, ShowEnemySelection) VALUES (1, 1, 1);
