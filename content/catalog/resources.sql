-- What the account gathers, and what the alchemist makes of it. Stones are bought with gold, so that gold never loses
-- its worth: every other brew takes them.

INSERT INTO ResourceType VALUES (1, 'Currency'), (2, 'Rare Crafting Material'), (3, 'Crafting Material'), (4, 'Potion');

INSERT INTO Resource VALUES
    (1, 'Gold', 1, 'Gold', 'Stamped with the heads of kings whom nobody remembers. The shopkeeper takes it all the same.'),
    (2, 'Gems', 2, 'Gem', 'They hold an enchantment as a cup holds water. No fine work leaves the bench without a few.'),
    (3, 'Wood', 3, 'Wood', 'Seasoned by a century in the dark. Good for bows, staves and hafts.'),
    (4, 'Cloth', 3, 'Cloth', 'Banners, shrouds and curtains, washed twice. Good for robes and linings.'),
    (5, 'Leather', 3, 'Leather', 'Tough and supple. It is best not to ask what wore it first.'),
    (6, 'Steel', 3, 'Steel', 'Bars, chains and broken blades, melted down for a better purpose.'),
    (7, 'Alchemy Stone', 2, 'AlchemyStone', 'Warm to the touch, and never quite the same colour twice. Every other brew begins with one.'),
    (101, 'Health Potion', 4, 'HealthPotion', 'Tastes of rust and cherries. Restores #HREG# of your health; you can stomach one every #HCLD# seconds.'),
    (102, 'Mana Potion', 4, 'ManaPotion', 'Cold as a well in winter. Restores #MREG# of your mana; you can stomach one every #MCLD# seconds.'),
    (103, 'Rebirth Potion', 4, 'RebirthPotion', 'Forget what you have made of yourself, and spend all your attribute points anew.');

CREATE TEMP TABLE Brew (Outcome, Amount, Gold, Gems, Stones);
INSERT INTO Brew VALUES
    ('HealthPotion',  5,  250,  0,  1),
    ('ManaPotion',    5,  200,  0,  1),
    ('RebirthPotion', 1, 5000, 40, 15),
    ('Gem',          10, 1500,  0,  3),
    ('Wood',        100,  700,  0,  2),
    ('Cloth',       100,  700,  0,  2),
    ('Leather',     100,  700,  0,  2),
    ('Steel',       100,  700,  0,  2),
    ('AlchemyStone',  1,  600,  0,  0);

INSERT INTO AlchemyTemplate
SELECT Resource.ID, Amount, Ingredient, Needed
FROM (SELECT rowid AS Place, *, 1 AS Ingredient, Gold AS Needed FROM Brew
      UNION ALL SELECT rowid, *, 2, Gems FROM Brew
      UNION ALL SELECT rowid, *, 7, Stones FROM Brew)
JOIN Resource ON ResourceSprite = Outcome
WHERE Needed > 0 ORDER BY Place, Ingredient;
