-- The main save as a new player gets it: no heroes yet, and the default settings.
-- No table has a key: the game reads rows in the order in which they were written.

CREATE TABLE Character (
    ID TEXT, CharacterClassID INTEGER, Level INTEGER, Experience INTEGER, AvailablePoints INTEGER,
    Strength INTEGER, Agility INTEGER, Intelligence INTEGER, Vitality INTEGER, PortraitSprite TEXT,
    UnlockedArea INTEGER, UnlockedLevel INTEGER, IsDead INTEGER, LastDeadTimeTicks INTEGER);

CREATE TABLE Item (
    ID TEXT, ItemTemplateID INTEGER, CharacterID TEXT, ItemLocationID INTEGER, EquipmentSlotID INTEGER,
    Defense INTEGER, Damage INTEGER);

CREATE TABLE CharacterSkill (CharacterID TEXT, SkillID INTEGER, SkillLevel INTEGER, SkillSlotNumber INTEGER);

CREATE TABLE CharacterPassiveSkill (
    CharacterID TEXT, PassiveSkillID INTEGER, PassiveSkillLevel INTEGER, PassiveSkillSlotNumber INTEGER);

CREATE TABLE AccountResource (ResourceID INTEGER, Amount INTEGER);

CREATE TABLE Settings (ID INTEGER, DatabaseVersion INTEGER, ControlMode INTEGER, SoundsVolume REAL, MusicVolume REAL);
INSERT INTO Settings VALUES (1, 1, 1, 0.9, 0.6);
