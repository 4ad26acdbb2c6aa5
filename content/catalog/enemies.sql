-- The bestiary. Each kind gets a row for every level from its first to its last, on Normal and again on Hard.
-- Build trades health for damage: above 1 a creature is tough and slow to hurt, below 1 frail and vicious.

CREATE TEMP TABLE Creature (Area, Place, Object, Rank, First, Last, Build, Name, HardName);
INSERT INTO Creature VALUES
    (1, 1, 'GaolRat',      1, 1, 4, 0.9,  'Gaol Rat',        'Plague Rat'),
    (1, 2, 'Wretch',       1, 1, 5, 1.1,  'Wretch',          'Raving Lifer'),
    (1, 3, 'Turnkey',      2, 2, 5, 1.1,  'Turnkey',         'Black Turnkey'),
    (1, 4, 'Arbalist',     2, 3, 5, 0.85, 'Arbalist',        'Gallows Marksman'),
    (1, 5, 'Mastiff',      3, 3, 5, 0.85, 'Mastiff',         'Bloodhound'),
    (1, 6, 'Flagellant',   3, 4, 5, 1,    'Flagellant',      'Grand Penitent'),
    (1, 7, 'Brute',        4, 4, 5, 1,    'Brute',           'Bonebreaker'),
    (1, 8, 'Warden',       5, 5, 5, 1,    'Warden Grimsby',  'Grimsby the Unpardoned'),

    (2, 1, 'Skeleton',     1, 1, 5, 1,    'Skeleton',        'Charred Skeleton'),
    (2, 2, 'TombBeetle',   1, 1, 4, 1.15, 'Tomb Beetle',     'Carrion Scarab'),
    (2, 3, 'BoneArcher',   2, 1, 5, 0.85, 'Bone Archer',     'Deathwatch Archer'),
    (2, 4, 'Ghoul',        2, 2, 5, 0.95, 'Ghoul',           'Marrow Eater'),
    (2, 5, 'Wraith',       3, 3, 5, 0.85, 'Wraith',          'Wailing Dread'),
    (2, 6, 'Mummy',        3, 4, 5, 1.1,  'Mummy',           'Embalmed Prince'),
    (2, 7, 'BarrowKnight', 4, 3, 5, 1,    'Barrow Knight',   'Barrow Lord'),
    (2, 8, 'Lich',         5, 5, 5, 0.95, 'Morvane the Lich', 'Morvane the Undying'),

    (3, 1, 'FlyingTome',   1, 1, 5, 0.85, 'Flying Tome',     'Forbidden Tome'),
    (3, 2, 'InkSlime',     1, 1, 4, 1.15, 'Ink Slime',       'Indelible Horror'),
    (3, 3, 'Scribe',       2, 1, 5, 0.85, 'Hollow Scribe',   'Mad Annotator'),
    (3, 4, 'Bookworm',     2, 2, 5, 1.1,  'Bookworm',        'Lore Devourer'),
    (3, 5, 'Watcher',      3, 3, 5, 0.9,  'Watcher',         'Unblinking Censor'),
    (3, 6, 'Gargoyle',     3, 4, 5, 1.1,  'Gargoyle',        'Basalt Grotesque'),
    (3, 7, 'Sentinel',     4, 3, 5, 1.05, 'Sentinel',        'Keeper of Silence'),
    (3, 8, 'Archivist',    5, 5, 5, 1,    'The Archivist',   'The Last Author'),

    (4, 1, 'CaveBat',      1, 1, 5, 0.85, 'Cave Bat',        'Blood Bat'),
    (4, 2, 'Sporeling',    1, 1, 4, 1.05, 'Sporeling',       'Deathcap'),
    (4, 3, 'CaveSpider',   2, 1, 5, 1,    'Cave Spider',     'Widow of the Deep'),
    (4, 4, 'Delver',       2, 2, 5, 0.9,  'Lost Delver',     'Gold-Mad Delver'),
    (4, 5, 'Basilisk',     3, 3, 5, 0.95, 'Basilisk',        'Elder Basilisk'),
    (4, 6, 'Troll',        3, 4, 5, 1.1,  'Troll',           'Mossback Troll'),
    (4, 7, 'CrystalGolem', 4, 3, 5, 1.1,  'Crystal Golem',   'Bloodstone Colossus'),
    (4, 8, 'Broodmother',  5, 5, 5, 1,    'The Broodmother', 'Mother of Thousands'),

    (5, 1, 'Imp',          1, 1, 5, 0.85, 'Imp',             'Cinder Fiend'),
    (5, 2, 'Hellhound',    1, 1, 4, 1,    'Hellhound',       'Hound of Ruin'),
    (5, 3, 'Cultist',      2, 1, 5, 0.95, 'Ash Cultist',     'Herald of Ash'),
    (5, 4, 'MagmaSerpent', 2, 2, 5, 1,    'Magma Serpent',   'Furnace Wyrm'),
    (5, 5, 'VoidDrifter',  3, 3, 5, 1,    'Void Drifter',    'Starless One'),
    (5, 6, 'Scorpion',     3, 4, 5, 1.1,  'Slag Scorpion',   'Doomsting'),
    (5, 7, 'Ravager',      4, 3, 5, 1,    'Ravager',         'World Ravager'),
    (5, 8, 'AshenKing',    5, 5, 5, 1.15, 'The Ashen King',  'The King Rekindled');

INSERT INTO EnemyDifficultyGroup SELECT ID, Name, 1, MaxSpawn FROM Rank;

-- An enemy's ID reads: area, level, place in the list above.
WITH Difficulty (AreasBefore) AS (VALUES (0), (5)), Depth (Level) AS (VALUES (1), (2), (3), (4), (5))
INSERT INTO Enemy
SELECT (Area + AreasBefore) * 1000 + Depth.Level * 100 + Place,
       iif(AreasBefore, HardName, Creature.Name), Object || iif(AreasBefore, 'Hard', ''), Rank.ID, Rank.ID,
       Area + AreasBefore, Depth.Level,
       round(Curve.Guard + Curve.Bite * Rank.Bite / Build), round(Curve.Health * Rank.Health * Build), LootChance
FROM Creature, Difficulty
JOIN Depth ON Depth.Level BETWEEN First AND Last
JOIN Rank ON Rank.ID = Creature.Rank
JOIN Curve ON Curve.Level = (Area + AreasBefore - 1) * 5 + Depth.Level;

-- A container holds ten things at most, so what matters most is rolled first.
INSERT INTO ResourceDropChance
SELECT 1, ID, iif(ID < 4, 0.8, 1), Gold FROM Rank
UNION ALL SELECT 2, ID, GemChance, Gems FROM Rank
UNION ALL SELECT 101, ID, PotionChance, iif(ID = 5, 5, 1) FROM Rank
UNION ALL SELECT 102, ID, PotionChance * 0.6, iif(ID = 5, 2, 1) FROM Rank
UNION ALL SELECT 7, ID, GemChance / 2, 1 FROM Rank
UNION ALL SELECT Resource.ID, Rank.ID, 0.3, Materials FROM Rank JOIN Resource ON ResourceTypeID = 3;

-- Each boss keeps a share of the health that the curve gives it, and bites for a share of its Bite beyond Guard, on
-- Normal and again on Hard (the template's name ends in "Hard" there). Those that heal mend a tenth of their health at
-- a cast, however strong the hero, so a healer's bar is kept short enough for the weaker heroes to outpace its
-- mending, and a fight lasts about a minute.
-- On Normal the bosses after the Warden meet a hero who has yet to outgrow their long health bars. The Warden meets a
-- hero of six levels, and the Lich's swarm brings two bolts of its whole blow to a hero of a dozen: both bite for less
-- beyond Guard, while the last three bite harder, so that a strong hero still pays for them in potions.
-- On Hard a hero who keeps his gear up at the bench fells each in half a minute to a minute; the Lich's swarm bites
-- for less there too.
CREATE TEMP TABLE BossShare (Object, Ending, Health, Bite);
INSERT INTO BossShare VALUES
    ('Warden', '', 1, 0.85), ('Lich', '', 0.9, 0.8), ('Archivist', '', 0.8, 1.5), ('Broodmother', '', 0.7, 1.3),
    ('AshenKing', '', 0.8, 1.5),
    ('Warden', 'Hard', 0.95, 1), ('Lich', 'Hard', 0.6, 0.85), ('Archivist', 'Hard', 0.6, 1),
    ('Broodmother', 'Hard', 0.75, 1), ('AshenKing', 'Hard', 0.75, 1);
UPDATE Enemy SET
    Health = round(Health * (SELECT Health FROM BossShare WHERE Object || Ending = EnemyObject)),
    Damage = (SELECT round(Curve.Guard + Curve.Bite * Rank.Bite / Build * BossShare.Bite)
              FROM BossShare JOIN Creature USING (Object) JOIN Rank ON Rank.ID = Creature.Rank
              JOIN Curve ON Curve.Level = (Enemy.Area - 1) * 5 + Enemy.Level
              WHERE Object || Ending = EnemyObject)
WHERE EnemyObject IN (SELECT Object || Ending FROM BossShare);
