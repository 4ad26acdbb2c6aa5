-- The curves from which every weapon, piece of armour, enemy and recipe takes its numbers. Tune the game here.
-- Level is the content level: 1 to 25 on Normal, 26 to 50 on Hard. A thorough hero has about 1.75 times that level.

-- Weapon:    base damage of a one-handed weapon of that level
-- Attribute: what it adds for each point of its attribute
-- Suit:      defence of five pieces of medium armour
-- Guard:     the defence that enemies expect of a hero, whose gear lags a few levels behind; on Hard, behind the
--            bench's last tier, of level 44, the best armour there is
-- Bite:      what an enemy's blow does beyond Guard (defence is subtracted, so this is what hurts)
-- Health:    of a medium enemy
-- A hero who takes the shortest way through each level has about 1.4 times it, so Normal's gear asks that much (below)
-- and he wears what his area drops. Guard follows what he wears, so that Bite is what a blow takes from him. Hard
-- starts afresh at 26, on the line that it has always run along.
CREATE TEMP TABLE Anchor (Level, Weapon, Attribute, Suit, Guard, Bite, Health);
INSERT INTO Anchor VALUES
    ( 1,   32, 1.0,   15,    0,  16,    180),
    ( 5,  100, 1.8,   65,   28,  40,    800),
    (10,  260, 2.8,  200,  100,  72,   3000),
    (15,  520, 3.8,  430,  240, 115,   7500),
    (20,  860, 4.8,  740,  470, 150,  15000),
    (25, 1300, 5.8, 1100,  700, 185,  25000),
    (26, 1370, 5.92, 1140, 940, 215,  27400),
    (30, 1650, 6.4, 1300, 1180, 235,  37000),
    (40, 2400, 7.6, 1680, 1510, 300,  62000),
    (50, 3200, 8.8, 2050, 1800, 370,  95000);

-- Health and Bite are factors on the curves; Gold, Gems and Materials are multiplied by the area when they drop.
CREATE TEMP TABLE Rank (ID, Name, MaxSpawn, Health, Bite, LootChance, Gold, GemChance, Gems, Materials, PotionChance);
INSERT INTO Rank VALUES
    (1, 'Easy',   3,  0.7, 0.8, 0.35,  60, 0.15, 1,  6, 0.32),
    (2, 'Medium', 3,  1.0, 1.0, 0.40,  90, 0.20, 1,  8, 0.36),
    (3, 'Hard',   2,  1.3, 1.3, 0.50, 130, 0.30, 2, 10, 0.42),
    (4, 'Elite',  1,  2.0, 1.8, 0.90, 220, 0.60, 3, 14, 0.60),
    (5, 'Boss',   1, 10.0, 1.8, 1.00, 900, 1.00, 8, 30, 1.00);

-- The makes in which every kind of item comes. Tier 1 to 5 is found, bought or crafted in the area of that number;
-- nothing above level 26 drops but rares, so Hard is beaten at the bench. Stagger spreads the kinds over that many
-- levels. Quality is a factor on damage and bonuses, Cost one on the recipe.
CREATE TEMP TABLE Make (ID, Grade, Tier, Level, Stagger, Quality, Cost);
INSERT INTO Make VALUES
    ( 1, 'Plain', 1,  1, 2, 1, 0), ( 2, 'Fine', 1,  3, 3, 1, 0), ( 3, 'Crafted', 1,  4, 1, 1.15, 0.5),
    ( 4, 'Plain', 2,  6, 2, 1, 0), ( 5, 'Fine', 2,  8, 3, 1, 0), ( 6, 'Crafted', 2,  9, 1, 1.15, 1),
    ( 7, 'Plain', 3, 11, 2, 1, 0), ( 8, 'Fine', 3, 13, 3, 1, 0), ( 9, 'Crafted', 3, 14, 1, 1.15, 1),
    (10, 'Plain', 4, 16, 2, 1, 0), (11, 'Fine', 4, 18, 3, 1, 0), (12, 'Crafted', 4, 19, 1, 1.15, 1),
    (13, 'Plain', 5, 21, 2, 1, 0), (14, 'Fine', 5, 23, 3, 1, 0), (15, 'Crafted', 5, 24, 1, 1.15, 1),
    (16, 'Crafted', 6, 29, 1, 1.1, 1.5), (17, 'Crafted', 7, 36, 1, 1.1, 2), (18, 'Crafted', 8, 44, 1, 1.1, 2.5),
    (21, 'Rare', 6, 26, 1, 1.35, 0), (22, 'Rare', 8, 40, 1, 1.3, 0),
    (31, 'Set', 3, 14, 1, 1, 1), (32, 'Set', 5, 24, 1, 1, 1.3), (33, 'Set', 7, 39, 1, 1, 2.5), (34, 'Set', 8, 49, 1, 1, 3.5);

-- A recipe asks these amounts times the make's Cost: gold by the item's level, the rest by its tier.
-- Salvage gives its amounts times the tier.
CREATE TEMP TABLE Bench (Gold, Gems, MainMaterial, SideMaterial, MainSalvage, SideSalvage);
INSERT INTO Bench VALUES (120, 2, 40, 20, 6, 3);

-- Every level, drawn straight between its two anchors.
CREATE TEMP TABLE Curve AS
WITH RECURSIVE Levels (Level) AS (SELECT 1 UNION ALL SELECT Level + 1 FROM Levels WHERE Level < 50),
Span AS (
    SELECT Level, (SELECT max(Level) FROM Anchor WHERE Anchor.Level <= min(Levels.Level, 49)) AS Low,
                  (SELECT min(Level) FROM Anchor WHERE Anchor.Level > min(Levels.Level, 49)) AS High
    FROM Levels),
Blend AS (SELECT *, 1.0 * (Level - Low) / (High - Low) AS t FROM Span)
SELECT Blend.Level,
       a.Weapon + (b.Weapon - a.Weapon) * t AS Weapon,
       a.Attribute + (b.Attribute - a.Attribute) * t AS Attribute,
       a.Suit + (b.Suit - a.Suit) * t AS Suit,
       a.Guard + (b.Guard - a.Guard) * t AS Guard,
       a.Bite + (b.Bite - a.Bite) * t AS Bite,
       a.Health + (b.Health - a.Health) * t AS Health,
       max(1, round(1.4 * Blend.Level - 2)) AS RequiredLevel,
       iif(Blend.Level < 4, 0, round(6 + 2.4 * Blend.Level)) AS RequiredAttribute
FROM Blend JOIN Anchor a ON a.Level = Low JOIN Anchor b ON b.Level = High;

-- On Hard a hero gains some seven levels an area, not the eight of two content levels that Normal's slope once
-- assumed, so what the bench makes for an area would wait for the hero until the area after. Hard's gear asks for
-- less a level.
UPDATE Curve SET RequiredLevel = round(37 + 0.9 * (Level - 25)) WHERE Level > 25;
