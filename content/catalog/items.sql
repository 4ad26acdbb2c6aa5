-- Items: every kind below comes in every make of balance.sql that suits it.

INSERT INTO EquipmentSlot VALUES
    (1, 'Helmet'), (2, 'Armor'), (3, 'Pants'), (4, 'Necklace'), (5, 'Gloves'), (6, 'Boots'),
    (7, 'Left Ring'), (8, 'Right Ring'), (9, 'Weapon'), (10, 'Off-hand');

-- Asset is the stem of the kind's pictures and models. Stuff picks its adjective. Plain, Fine and Crafted are its nouns.
-- Main and Side are the materials that it is made from and salvaged into. Needs is the attribute that it asks for.
-- The bonuses are those of tier 1 and double by tier 6.
CREATE TEMP TABLE Kind (
    ID PRIMARY KEY, Asset, TypeName, Stuff, Plain, Fine, Crafted, Main, Side, Needs, IsHeld DEFAULT 0,
    Power DEFAULT 0, Strength DEFAULT 0, Agility DEFAULT 0, Intelligence DEFAULT 0, Vitality DEFAULT 0,
    Reach DEFAULT 0, Block DEFAULT 0, Skill DEFAULT 0, Cover DEFAULT 0,
    Speed DEFAULT 0, Critical DEFAULT 0, Health DEFAULT 0, Mana DEFAULT 0, ManaShield DEFAULT 0);

-- Power is damage a blow against a one-handed axe's: slow weapons hit harder, those that keep you safe a little less.
INSERT INTO Kind (ID, Asset, TypeName, Stuff, Plain, Fine, Crafted, Main, Side, Needs,
                  Power, Strength, Agility, Intelligence, Vitality, Reach, Block, Skill, Speed, Critical, Mana) VALUES
    ( 2, 'Axe',          'Axe',              'Metal', 'Hatchet',    'Bearded Axe', 'War Axe',    'Steel',   'Wood',    'Str', 1,    1,   0,   0,   0,   2.8, 0.35, 1, 0,    0,     0),
    (15, 'Sword',        'Sword',            'Metal', 'Shortsword', 'Longsword',   'Broadsword', 'Steel',   'Leather', 'Str', 0.95, 0.9, 0.3, 0,   0,   2.9, 0.45, 1, 0.04, 0,     0),
    ( 9, 'Mace',         'Mace',             'Metal', 'Cudgel',     'Mace',        'Morningstar', 'Steel',  'Wood',    'Str', 1,    0.8, 0,   0,   0.3, 2.7, 0.35, 2, 0,    0,     0),
    ( 6, 'Dagger',       'Dagger',           'Metal', 'Knife',      'Dirk',        'Stiletto',   'Steel',   'Leather', 'Agi', 0.8,  0,   1,   0,   0,   2.5, 0.25, 1, 0.12, 0.05,  0),
    (21, 'MagicSword',   'Magic Sword',      'Metal', 'Spellblade', 'Hexblade',    'Mageblade',  'Steel',   'Cloth',   'Int', 1,    0.3, 0,   0.9, 0,   2.9, 0.4,  1, 0,    0,     0.05),
    (16, 'TwoHandAxe',   'Two-Handed Axe',   'Metal', 'Felling Axe', 'Greataxe',   'Headsman''s Axe', 'Steel', 'Wood', 'Str', 1.8,  1,   0,   0,   0,   3.2, 0.4,  1, 0,    0.03,  0),
    (18, 'TwoHandSword', 'Two-Handed Sword', 'Metal', 'Claymore',   'Greatsword',  'Flamberge',  'Steel',   'Leather', 'Str', 1.75, 0.9, 0.3, 0,   0,   3.3, 0.5,  1, 0.04, 0,     0),
    (17, 'TwoHandMace',  'Two-Handed Mace',  'Metal', 'Sledge',     'Maul',        'Warhammer',  'Steel',   'Wood',    'Str', 1.85, 0.8, 0,   0,   0.3, 3.1, 0.4,  2, 0,    0,     0),
    (23, 'Polearm',      'Polearm',          'Metal', 'Spear',      'Glaive',      'Halberd',    'Wood',    'Steel',   'Vit', 1.5,  0.7, 0.7, 0,   0.3, 3.9, 0.45, 1, 0,    0,     0),
    (22, 'FistWeapon',   'Fist Weapon',      'Metal', 'Knuckles',   'Claws',       'Talons',     'Leather', 'Steel',   'Agi', 0.85, 0,   0.6, 0,   0.6, 2.6, 0.45, 3, 0,    0.02,  0),
    ( 4, 'Bow',          'Bow',              'Wood',  'Shortbow',   'Longbow',     'Recurve',    'Wood',    'Leather', 'Agi', 1.2,  0,   1,   0,   0,   20,  0,    4, 0,    0.02,  0),
    ( 5, 'Crossbow',     'Crossbow',         'Wood',  'Latchbow',   'Crossbow',    'Arbalest',   'Wood',    'Steel',   'Agi', 1.6,  0.3, 0.9, 0,   0,   20,  0,    5, 0,    0.04,  0),
    (19, 'Wand',         'Wand',             'Wood',  'Wand',       'Rod',         'Scepter',    'Wood',    'Cloth',   'Int', 0.95, 0,   0,   1,   0,   20,  0,    6, 0,    0,     0),
    (14, 'Staff',        'Staff',            'Wood',  'Staff',      'Crook',       'Greatstaff', 'Wood',    'Cloth',   'Int', 1.35, 0,   0,   1,   0,   20,  0.35, 6, 0,    0,     0.1);

-- Cover is the share of a suit's defence.
INSERT INTO Kind (ID, Asset, TypeName, Stuff, Plain, Fine, Crafted, Main, Side, Block, Cover) VALUES
    (13, 'Shield', 'Shield', 'Metal', 'Buckler', 'Shield', 'Bulwark', 'Steel', 'Wood', 0.7, 0.06);
UPDATE Kind SET IsHeld = 1;

INSERT INTO Kind (ID, Asset, TypeName, Stuff, Plain, Fine, Crafted, Main, Side, Speed, Critical, Health, Mana, ManaShield) VALUES
    (12, 'Ring',     'Ring',     'Jewel', 'Band',    'Ring',   'Signet',   'Steel', 'Cloth',   0.02, 0.02, 0,    0,    0),
    (10, 'Necklace', 'Necklace', 'Jewel', 'Pendant', 'Amulet', 'Talisman', 'Steel', 'Leather', 0,    0,    0.06, 0.08, 0.03);

CREATE TEMP TABLE Weight (ID, Name, Stuff, Main, Side, Needs, Cover, Critical, Health, Mana);
INSERT INTO Weight VALUES
    (0, 'Light',  'Cloth',   'Cloth',   'Leather', 'Int', 0.95, 0,     0,    0.03),
    (1, 'Medium', 'Leather', 'Leather', 'Cloth',   'Agi', 1,    0.008, 0,    0),
    (2, 'Heavy',  'Metal',   'Steel',   'Leather', 'Str', 1.04, 0,     0.01, 0);

CREATE TEMP TABLE Piece (ID, Name, Cover);
INSERT INTO Piece VALUES (100, 'Armor', 0.3), (200, 'Pants', 0.22), (300, 'Helmet', 0.18), (400, 'Gloves', 0.15), (500, 'Boots', 0.15);

WITH Noun (ID, Plain, Fine, Crafted) AS (VALUES
    (100, 'Tunic',    'Robe',     'Vestment'),  (101, 'Jerkin',   'Coat',     'Brigandine'), (102, 'Hauberk',  'Cuirass',   'Plate'),
    (200, 'Trousers', 'Leggings', 'Legwraps'),  (201, 'Breeches', 'Chaps',    'Legguards'),  (202, 'Chausses', 'Cuisses',   'Legplates'),
    (300, 'Hood',     'Cowl',     'Veil'),      (301, 'Cap',      'Coif',     'Mask'),       (302, 'Sallet',   'Helm',      'Greathelm'),
    (400, 'Mitts',    'Gloves',   'Handwraps'), (401, 'Bracers',  'Grips',    'Handguards'), (402, 'Mufflers', 'Gauntlets', 'Fists'),
    (500, 'Sandals',  'Shoes',    'Slippers'),  (501, 'Boots',    'Treads',   'Striders'),   (502, 'Warboots', 'Greaves',   'Sabatons'))
INSERT INTO Kind (ID, Asset, TypeName, Stuff, Plain, Fine, Crafted, Main, Side, Needs, Cover, Critical, Health, Mana)
SELECT Noun.ID, Weight.Name || Piece.Name, Weight.Name || ' ' || Piece.Name, Stuff, Plain, Fine, Crafted, Main, Side, Needs,
       Weight.Cover * Piece.Cover, Critical, Health, Mana
FROM Weight, Piece JOIN Noun ON Noun.ID = Piece.ID + Weight.ID;

CREATE TEMP TABLE Adjective (Tier, Metal, Wood, Cloth, Leather, Jewel);
INSERT INTO Adjective VALUES
    (1, 'Iron',       'Ashwood',    'Homespun',   'Rawhide',     'Pewter'),
    (2, 'Bronze',     'Bonebound',  'Gravelinen', 'Barrowhide',  'Amber'),
    (3, 'Runesteel',  'Runewood',   'Scholar''s', 'Studded',     'Silver'),
    (4, 'Crystal',    'Glowroot',   'Spidersilk', 'Basilisk',    'Beryl'),
    (5, 'Obsidian',   'Emberwood',  'Ashweave',   'Hellhide',    'Onyx'),
    (6, 'Mithril',    'Silverbark', 'Moonweave',  'Nightscale',  'Moonstone'),
    (7, 'Dragonbone', 'Wyrmhorn',   'Dragonsilk', 'Dragonscale', 'Dragon''s Eye'),
    (8, 'Celestial',  'Dawnwood',   'Starwoven',  'Griffin',     'Sunstone');

-- Rares drop on Hard only. Their weapons have a skill of their own: frost on the first, fire on the second.
CREATE TEMP TABLE Rare (Asset, Frost, Fire);
INSERT INTO Rare VALUES
    ('Axe', 'Rimebiter', 'Kindling'),                 ('Sword', 'Winter''s Oath', 'Last Light'),
    ('Mace', 'Hailstone', 'The Cinder Bell'),         ('Dagger', 'Cold Comfort', 'Spite'),
    ('MagicSword', 'Aurora', 'The Burning Word'),     ('TwoHandAxe', 'Glacier''s Tooth', 'Pyre Maker'),
    ('TwoHandSword', 'The Long Night', 'Kingsbane'),  ('TwoHandMace', 'Avalanche', 'Heart of the Forge'),
    ('Polearm', 'Icicle of Morvane', 'Sunpiercer'),   ('FistWeapon', 'Frostbite', 'Hands of the Phoenix'),
    ('Bow', 'North Wind', 'Comet''s Tail'),           ('Crossbow', 'The Cold Verdict', 'Dragon''s Cough'),
    ('Wand', 'Shiver', 'The Last Candle'),            ('Staff', 'Spine of Winter', 'Pillar of Ash'),
    ('Shield', 'The Frozen Gate', 'Hearthguard'),     ('Ring', 'Widow''s Tear', 'The Ember Seal'),
    ('Necklace', 'Star of the Deep', 'The King''s Last Coal');

-- Sets are crafted. Extra damage and defence are shares of a weapon's and a suit's of the set's level.
CREATE TEMP TABLE Suit (
    ID, Weight, Make, Name, ExtraDamage, ExtraDefense, Damage, Defense, Speed, Critical, Health, Mana, ManaShield);
INSERT INTO Suit VALUES
    ( 1, 0, 31, 'Gravecaller',  0.15, 0.1,  0,    0,    0,    0,    0,    0.2, 0.05),
    ( 2, 1, 31, 'Tomb Robber',  0.15, 0.1,  0,    0,    0.08, 0,    0,    0,   0),
    ( 3, 2, 31, 'Barrow Guard', 0.15, 0.1,  0,    0,    0,    0,    0.12, 0,   0),
    ( 4, 0, 32, 'Tidesinger',   0,    0.05, 0.15, 0,    0,    0,    0.1,  0.3, 0.08),
    ( 5, 1, 32, 'Deepstalker',  0,    0.05, 0.1,  0,    0,    0.08, 0.1,  0,   0),
    ( 6, 2, 32, 'Stonewarden',  0,    0,    0.12, 0.05, 0,    0,    0.2,  0,   0),
    ( 7, 0, 33, 'Blood Oracle', 0.1,  0.03, 0.15, 0,    0.08, 0,    0.1,  0.3, 0.1),
    ( 8, 1, 33, 'Red Viper',    0.1,  0.03, 0.1,  0,    0.1,  0.08, 0.1,  0,   0),
    ( 9, 2, 33, 'Dreadlord',    0.1,  0,    0.2,  0.03, 0,    0,    0.2,  0,   0),
    (10, 0, 34, 'Dawnweaver',   0.1,  0.02, 0.25, 0.02, 0.1,  0.05, 0.15, 0.4, 0.12),
    (11, 1, 34, 'Sunhawk',      0.1,  0.02, 0.2,  0.02, 0.12, 0.1,  0.15, 0.2, 0),
    (12, 2, 34, 'Hallkeeper',   0.1,  0.02, 0.25, 0.02, 0.08, 0.05, 0.25, 0.2, 0);

-- A skill that lists the bare hand among its weapons shows the name of type 0.
INSERT INTO ItemType SELECT 0, 'Unarmed' UNION ALL SELECT ID, TypeName FROM Kind;

INSERT INTO ItemSet
SELECT Suit.ID, Name, round(ExtraDamage * Curve.Weapon), round(ExtraDefense * Curve.Suit),
       Damage, Defense, Speed, Critical, Suit.Health, Mana, ManaShield
FROM Suit JOIN Make ON Make.ID = Suit.Make JOIN Curve ON Curve.Level = Make.Level;

-- Which kind comes in which make, and under what name. Below tier 6 the bench makes only sets and what is held.
CREATE TEMP VIEW Edition (Kind, Make, Name, Look, SetID, Skill) AS
SELECT Kind.ID, Make.ID,
       CASE Stuff WHEN 'Metal' THEN Metal WHEN 'Wood' THEN Wood WHEN 'Cloth' THEN Cloth WHEN 'Leather' THEN Leather ELSE Jewel END
       || ' ' || CASE Grade WHEN 'Plain' THEN Plain WHEN 'Fine' THEN Fine ELSE Crafted END,
       Asset || Tier, 0, Skill
FROM Kind, Make JOIN Adjective USING (Tier)
WHERE Grade IN ('Plain', 'Fine') OR Grade = 'Crafted' AND (IsHeld OR Tier > 5)
UNION ALL
SELECT Kind.ID, Make.ID, iif(Make.ID = 21, Frost, Fire), Asset || 'Rare' || (Make.ID - 20), 0,
       CASE WHEN Power = 0 THEN 0 ELSE iif(Make.ID = 21, 50, 53) + (Skill > 3) + (Skill > 5) END
FROM Kind JOIN Rare USING (Asset) JOIN Make ON Grade = 'Rare'
UNION ALL
SELECT Kind.ID, Make, Name || ' ' || Crafted, Asset || 'Set' || (Make - 30), Suit.ID, 0
FROM Suit JOIN Kind ON Kind.ID >= 100 AND Kind.ID % 100 = Weight;

-- A template's ID reads: make, item type. The four starting weapons are never staggered.
INSERT INTO ItemTemplate
SELECT Make.ID * 1000 + Kind.ID, Edition.Name, Look, iif(IsHeld, Look, NULL), Kind.ID,
       iif(Kind.ID >= 100, Kind.ID % 100 + 1, 0), SetID, Edition.Skill, Tier, Curve.Level,
       round(Speed * Growth, 2), round(Critical * Growth, 2), Reach, 0, 0,
       round(Kind.Health * Growth, 2), round(Mana * Growth, 2), round(ManaShield * Growth, 2),
       RequiredLevel, (Needs IS 'Str') * RequiredAttribute, (Needs IS 'Agi') * RequiredAttribute,
       (Needs IS 'Int') * RequiredAttribute, (Needs IS 'Vit') * round(RequiredAttribute * 0.7),
       round(Strength * Power * Attribute, 2), round(Agility * Power * Attribute, 2),
       round(Intelligence * Power * Attribute, 2), round(Vitality * Power * Attribute, 2),
       round(Cover * Curve.Suit * iif(IsHeld, Quality, 1) + iif(Cover, 0.49, 0)), round(Power * Weapon * Quality),
       iif(Power, 0.1, 0.05), iif(Power, 0.1, 0.05), iif(Block, Block + 0.02 * (Tier - 1), 0),
       Cost = 0, Grade = 'Rare'
FROM Edition
JOIN Kind ON Kind.ID = Edition.Kind
JOIN (SELECT *, (0.8 + 0.2 * Tier) * iif(Grade = 'Fine', 1.15, Quality) AS Growth FROM Make) AS Make ON Make.ID = Edition.Make
JOIN Curve ON Curve.Level = Make.Level + iif(Kind.ID IN (2, 4, 19, 22), 0, (Kind.ID + Kind.ID / 100) % Stagger);

CREATE TEMP VIEW Ingredient (Kind, ResourceID, Recipe, Salvage) AS
SELECT Kind.ID, Resource.ID, iif(Name = Main, MainMaterial, SideMaterial), iif(Name = Main, MainSalvage, SideSalvage)
FROM Kind, Bench JOIN Resource ON Name IN (Main, Side);

INSERT INTO SalvageTemplate SELECT Kind, ResourceID, Salvage FROM Ingredient ORDER BY Kind, Salvage DESC;

WITH Craftable AS (
    SELECT ItemTemplate.ID, ItemTypeID, ItemLevel, Make.Tier, Cost
    FROM ItemTemplate JOIN Make ON Make.ID = ItemTemplate.ID / 1000 WHERE Cost > 0)
INSERT INTO ItemCraftTemplate
SELECT ID, 1, round(Gold * ItemLevel * Cost) FROM Craftable, Bench
UNION ALL SELECT ID, 2, round(Gems * Tier * Cost) FROM Craftable, Bench
UNION ALL SELECT ID, ResourceID, round(Recipe * Tier * Cost) FROM Craftable JOIN Ingredient ON Kind = ItemTypeID
ORDER BY 1, 2;
