-- The catalog's tables. Saves hold the IDs of classes, templates, skills, resources, quests and enemies:
-- once the game is out, add rows but never renumber them.

CREATE TABLE CharacterClass (
    ID INTEGER PRIMARY KEY, Name TEXT, Strength INTEGER, Agility INTEGER, Intelligence INTEGER, Vitality INTEGER);

CREATE TABLE ItemType (ID INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EquipmentSlot (ID INTEGER PRIMARY KEY, Name TEXT);

CREATE TABLE ItemTemplate (
    ID INTEGER PRIMARY KEY, Name TEXT NOT NULL UNIQUE, ItemSprite TEXT NOT NULL, ItemObject TEXT,
    ItemTypeID INTEGER REFERENCES ItemType, ArmorClassID INTEGER, ItemSetID INTEGER,
    BasicSkillID INTEGER REFERENCES Skill, Tier INTEGER, ItemLevel INTEGER,
    AttackSpeedIncrease REAL, CriticalHitChanceIncrease REAL, AttackRange REAL,
    HealthPercentPerUse REAL, ManaPercentPerUse REAL,
    HealthPercentIncrease REAL, ManaPercentIncrease REAL, ManaShieldPercentIncrease REAL,
    RequiredLevel INTEGER, RequiredStrength INTEGER, RequiredAgility INTEGER, RequiredIntelligence INTEGER,
    RequiredVitality INTEGER,
    DamageStrengthMultiplier REAL, DamageAgilityMultiplier REAL, DamageInteligenceMultiplier REAL,
    DamageVitalityMultiplier REAL,
    BaseDefense INTEGER, BaseDamage INTEGER, VariancePercentMin REAL, VariancePercentMax REAL, DamageBlock REAL,
    CanDrop INTEGER, IsRare INTEGER);

CREATE TABLE ItemSet (
    ID INTEGER PRIMARY KEY, Name TEXT, DamageIncrease INTEGER, DefenseIncrease INTEGER,
    DamagePercentIncrease REAL, DefensePercentIncrease REAL, AttackSpeedIncrease REAL, CriticalHitChanceIncrease REAL,
    HealthPercentIncrease REAL, ManaPercentIncrease REAL, ManaShieldPercentIncrease REAL);

CREATE TABLE SalvageTemplate (
    ItemTypeID INTEGER REFERENCES ItemType, ResourceID INTEGER REFERENCES Resource, BaseAmount INTEGER);

CREATE TABLE ItemCraftTemplate (
    ItemTemplateID INTEGER REFERENCES ItemTemplate, ResourceID INTEGER REFERENCES Resource, Amount INTEGER);

CREATE TABLE AlchemyTemplate (
    OutcomeResourceID INTEGER REFERENCES Resource, OutcomeAmount INTEGER,
    RequiredResourceID INTEGER REFERENCES Resource, RequiredAmount INTEGER);

CREATE TABLE Skill (
    ID INTEGER PRIMARY KEY, Name TEXT, TemplateName TEXT, Description TEXT, TierNumber INTEGER,
    ManaCostBase INTEGER, ManaCostLevelMultiplier REAL, BaseDamageMultiplier REAL, DamageLevelIncrease REAL,
    RequiredLevel INTEGER, EffectChance REAL, EffectDuration REAL, EffectDOTInterval REAL, EffectDOTDamagePercent REAL,
    EffectLifeStealPercent REAL, EffectManaStealPercent REAL, RangeIncrease REAL, CriticalDamageIncrease REAL);

CREATE TABLE PassiveSkill (
    ID INTEGER PRIMARY KEY, Name TEXT, Icon TEXT, Description TEXT, RequiredLevel INTEGER,
    AttackSpeedIncrease REAL, CriticalHitChanceIncrease REAL, ManaShiled REAL,
    HealthPercentIncrease REAL, ManaPercentIncrease REAL, DamagePercentIncrease REAL, DefensePercentIncrease REAL,
    DamageVitalityMultiplier REAL, DefenseVitalityMultiplier REAL);

CREATE TABLE CharacterClassSkill (
    CharacterClassID INTEGER REFERENCES CharacterClass, SkillID INTEGER REFERENCES Skill);

CREATE TABLE CharacterClassPassiveSkill (
    CharacterClassID INTEGER REFERENCES CharacterClass, PassiveSkillID INTEGER REFERENCES PassiveSkill);

CREATE TABLE ResourceType (ID INTEGER PRIMARY KEY, Name TEXT);

CREATE TABLE Resource (
    ID INTEGER PRIMARY KEY, Name TEXT, ResourceTypeID INTEGER REFERENCES ResourceType, ResourceSprite TEXT,
    Description TEXT);

CREATE TABLE Quest (
    ID INTEGER PRIMARY KEY, Name TEXT, QuestTypeName TEXT, QuestSprite TEXT, MinCharacterLevel INTEGER,
    Description TEXT);

CREATE TABLE EnemyDifficultyGroup (ID INTEGER PRIMARY KEY, Name TEXT, MinSpawn INTEGER, MaxSpawn INTEGER);

CREATE TABLE Enemy (
    ID INTEGER PRIMARY KEY, Name TEXT, EnemyObject TEXT, EnemyDifficultyGroupID INTEGER REFERENCES EnemyDifficultyGroup,
    EnemyDifficultyGroupName INTEGER, Area INTEGER, Level INTEGER, Damage INTEGER, Health INTEGER, ItemDropChance REAL);

CREATE TABLE ResourceDropChance (
    ResourceID INTEGER REFERENCES Resource, EnemyDifficultyGroupID INTEGER REFERENCES EnemyDifficultyGroup,
    DropChance REAL, BaseAmount INTEGER);
