-- The four classes and their skills. A class's name is also the name of its badge; a skill's name without its
-- spaces is the name of its template or icon.

INSERT INTO CharacterClass VALUES
    (1, 'Warrior', 15,  8,  8, 14),
    (2, 'Ranger',   8, 16, 10, 11),
    (3, 'Mage',     7,  9, 18, 11),
    (4, 'Monk',     9, 12, 10, 14);

-- Mana does not return by itself: ordinary basic attacks win it back, and class skills spend it.
-- Class 0 is a weapon's basic attack; from ID 50 on, the item windows show it as the weapon's own skill.
-- Strength is the share of the blow that a tick deals, or the share by which an enemy is slowed or weakened.
CREATE TEMP TABLE Active (
    ID, Class, Name, Level, Mana, Damage, Chance, Seconds, Tick, Strength, Life, Drain, Reach, Critical, Description);
INSERT INTO Active VALUES
    ( 0, 0, 'Unarmed',    1, 0, 1, 1, 0, 0, 0, 0, 0.04, 0, 0, 'Bare knuckles, for #DMG# damage. A hit restores #MSTL# of your mana.'),
    ( 1, 0, 'Slash',      1, 0, 1, 1, 0, 0, 0, 0, 0.05, 0, 0, 'An honest cut for #DMG# damage. A hit restores #MSTL# of your mana.'),
    ( 2, 0, 'Smash',      1, 0, 1, 1, 0, 0, 0, 0, 0.05, 0, 0, 'A blunt argument worth #DMG# damage. A hit restores #MSTL# of your mana.'),
    ( 3, 0, 'Jab',        1, 0, 1, 1, 0, 0, 0, 0, 0.04, 0, 0, 'A quick blow for #DMG# damage. A hit restores #MSTL# of your mana.'),
    ( 4, 0, 'Arrow',      1, 0, 1, 1, 0, 0, 0, 0, 0.06, 0, 0, 'Loose an arrow for #DMG# damage. A hit restores #MSTL# of your mana.'),
    ( 5, 0, 'Bolt',       1, 0, 1, 1, 0, 0, 0, 0, 0.08, 0, 0, 'Loose a bolt for #DMG# damage. A hit restores #MSTL# of your mana.'),
    ( 6, 0, 'Magic Bolt', 1, 0, 1, 1, 0, 0, 0, 0, 0.04, 0, 0, 'A spark of will that deals #DMG# damage. A hit restores #MSTL# of your mana.'),

    (10, 1, 'Heavy Strike',   2,  3, 1.6,  0,    0,   0, 0,    0,    0, 0,   0,   'Put your whole weight behind the blow and deal #DMG# damage.'),
    (11, 1, 'Searing Blade',  5,  4, 1.4,  0.6,  3,   1, 0.25, 0,    0, 0,   0,   'A red-hot edge deals #DMG# damage, with a #CHC# chance to burn for #DOTD# of the blow every #DOTI# s for #DUR# s.'),
    (12, 1, 'Concussion',    10,  4, 1.8,  0.35, 1.5, 0, 0,    0,    0, 0,   0,   'Ring their skull like a bell for #DMG# damage, with a #CHC# chance to stun for #DUR# s.'),
    (13, 1, 'Bloodthirst',   14,  4, 1.8,  1,    0,   0, 0,    0.03, 0, 0,   0,   'Their loss is your gain. #NM# deals #DMG# damage and heals you for #LSTL# of it.'),
    (14, 1, 'Ground Slam',   18,  6, 1.9,  1,    3,   0, 0.35, 0,    0, 0,   0,   'The floor heaves, dealing #DMG# damage to all who stand on it and slowing them by #DOTD# for #DUR# s.'),
    (15, 1, 'Sunder',        23,  5, 2.3,  0.7,  5,   0, 0.3,  0,    0, 0.3, 0,   'Break the arm that holds the weapon: #DMG# damage, with a #CHC# chance to weaken its blows by #DOTD# for #DUR# s.'),
    (16, 1, 'Execute',       28,  6, 2.7,  0,    0,   0, 0,    0,    0, 0.5, 1.5, 'The headsman''s stroke deals #DMG# damage. Its critical hits deal #CDMGI# instead of #CDMG#.'),
    (17, 1, 'Shockwave',     34,  7, 1.25, 0,    0,   0, 0,    0,    0, 0,   0,   'Split the air itself. Three waves fan out before you, each dealing #DMG# damage.'),
    (18, 1, 'Earthshatter',  42,  9, 3.4,  0.4,  1.5, 0, 0,    0,    0, 0,   0,   'Stone bursts upward for #DMG# damage to all nearby, with a #CHC# chance to stun for #DUR# s.'),

    (19, 2, 'Power Shot',     2,  4, 1.6,  0,    0,   0, 0,    0,    0, 0,   0.5, 'Draw to the ear and deal #DMG# damage. Its critical hits deal #CDMGI#.'),
    (20, 2, 'Venom Arrow',    5,  5, 1.3,  0.8,  4,   1, 0.2,  0,    0, 0,   0,   'A green-tipped shaft deals #DMG# damage, with a #CHC# chance to poison for #DOTD# of the hit every #DOTI# s for #DUR# s.'),
    (21, 2, 'Split Shot',    10,  5, 0.9,  0,    0,   0, 0,    0,    0, 0,   0,   'Three arrows fan out, each dealing #DMG# damage. Up close, all three find the same ribs.'),
    (22, 2, 'Frost Arrow',   14,  5, 1.9,  1,    3,   0, 0.4,  0,    0, 0,   0,   'A rimed arrow deals #DMG# damage and slows by #DOTD# for #DUR# s.'),
    (23, 2, 'Seeker Arrows', 18,  6, 0.75, 0,    0,   0, 0,    0,    0, 0,   0,   'Three arrows curve after your target like swallows, each dealing #DMG# damage.'),
    (24, 2, 'Fire Arrow',    23,  7, 1.9,  0.7,  3,   1, 0.25, 0,    0, 0,   0,   'Pitch and a spark: #DMG# damage, with a #CHC# chance to burn for #DOTD# of the hit every #DOTI# s for #DUR# s.'),
    (25, 2, 'Arrow Rain',    28,  8, 2.5,  1,    2,   0, 0.3,  0,    0, 0,   0,   'Arrows fall on all who stand there, dealing #DMG# damage and slowing them by #DOTD# for #DUR# s.'),
    (26, 2, 'Barrage',       34,  9, 0.85, 0,    0,   0, 0,    0,    0, 0,   0,   'Empty a fistful of the quiver. Five arrows fan out, each dealing #DMG# damage.'),
    (27, 2, 'Heartseeker',   42, 11, 3.5,  1,    0,   0, 0,    0.01, 0, 0,   1,   '#NM# hunts down its mark for #DMG# damage and heals you for #LSTL# of it. Its critical hits deal #CDMGI#.'),

    (28, 3, 'Firebolt',         2,   8, 1.4,  0.4,  2,   1, 0.25, 0,     0,     0, 0, 'Every apprentice''s first mistake. Deals #DMG# damage, with a #CHC# chance to burn for #DOTD# of the hit every #DOTI# s for #DUR# s.'),
    (29, 3, 'Ice Shard',        5,  12, 1.6,  0.3,  1.5, 0, 0,    0,     0,     0, 0, 'A splinter of winter deals #DMG# damage, with a #CHC# chance to freeze for #DUR# s.'),
    (30, 3, 'Lightning',       10,  20, 1.9,  0.25, 1,   0, 0,    0,     0,     0, 0, 'Strikes at once, however far, for #DMG# damage, with a #CHC# chance to stun for #DUR# s.'),
    (31, 3, 'Arcane Missiles', 14,  26, 0.7,  0,    0,   0, 0,    0,     0,     0, 0, 'Three darts of light wheel toward your target, each dealing #DMG# damage.'),
    (32, 3, 'Hex',             18,  30, 2.0,  1,    6,   0, 0.35, 0,     0,     0, 0, 'A word that should not be spoken deals #DMG# damage and weakens the enemy''s blows by #DOTD# for #DUR# s.'),
    (33, 3, 'Flame Pillar',    23,  44, 2.0,  0.7,  3,   1, 0.2,  0,     0,     0, 0, 'Fire roars from the floor for #DMG# damage to all within, with a #CHC# chance to burn for #DOTD# of it every #DOTI# s for #DUR# s.'),
    (34, 3, 'Soul Siphon',     28,  52, 2.3,  1,    0,   0, 0,    0.025, 0.004, 0, 0, 'Drink deep. Deals #DMG# damage, and returns #LSTL# of it as health and #MSTL# as mana.'),
    (35, 3, 'Blizzard',        34,  70, 2.9,  1,    3,   0, 0.5,  0,     0,     0, 0, 'A howling white storm deals #DMG# damage to all within and slows them by #DOTD# for #DUR# s.'),
    (36, 3, 'Meteor',          42, 105, 3.4,  0.6,  3,   1, 0.15, 0,     0,     0, 0, 'Call down a piece of the sky for #DMG# damage, with a #CHC# chance to burn for #DOTD# of it every #DOTI# s for #DUR# s.'),

    (37, 4, 'Tiger Palm',     2,  3, 1.55, 0,    0,   0, 0,    0,     0,     0,   0, 'An open hand, and the whole body behind it. Deals #DMG# damage.'),
    (38, 4, 'Serpent Fang',   5,  4, 1.35, 0.6,  4,   1, 0.2,  0,     0,     0,   0, 'Two stiff fingers deal #DMG# damage, with a #CHC# chance to poison for #DOTD# of the blow every #DOTI# s for #DUR# s.'),
    (39, 4, 'Spirit Touch',  10,  5, 1.6,  1,    0,   0, 0,    0.035, 0.001, 0,   0, 'Borrow what they no longer need: #DMG# damage, of which #LSTL# returns as health and #MSTL# as mana.'),
    (40, 4, 'Chi Bolt',      14,  4, 1.9,  0,    0,   0, 0,    0,     0,     0,   0, 'The fist stops; the blow goes on. Deals #DMG# damage from afar.'),
    (41, 4, 'Nerve Strike',  42, 10, 3.4,  0.3,  1.5, 0, 0,    0,     0,     0,   0, 'Even the dead have weak points. Deals #DMG# damage, with a #CHC# chance to stun for #DUR# s.'),
    (42, 4, 'Still Mind',    23,  1, 1.35, 1,    0,   0, 0,    0,     0.1,   0,   0, 'Rest in the midst of motion. Deals #DMG# damage and restores #MSTL# of your mana.'),
    (43, 4, 'Dragon Fist',   28,  7, 2.3,  0.5,  3,   1, 0.2,  0,     0,     0.5, 0, 'A fist wreathed in flame deals #DMG# damage, with a #CHC# chance to burn for #DOTD# of the blow every #DOTI# s for #DUR# s.'),
    (44, 4, 'Spirit Flurry', 34,  8, 1.05, 0,    0,   0, 0,    0,     0,     0,   0, 'Three old masters lend a hand. Each seeks your target and deals #DMG# damage.'),
    (45, 4, 'Thunderclap',   18,  5, 1.9,  0.35, 1.5, 0, 0,    0,     0,     0,   0, 'The sound of both hands clapping: #DMG# damage to all nearby, with a #CHC# chance to stun for #DUR# s.'),

    (50, 0, 'Frost Edge',  1, 0, 1.4, 0.5, 2, 0, 0.3, 0, 0, 0, 0, 'Every blow deals #DMG# damage, with a #CHC# chance to slow by #DOTD# for #DUR# s.'),
    (51, 0, 'Frost Shot',  1, 0, 1.4, 0.5, 2, 0, 0.3, 0, 0, 0, 0, 'Every shot deals #DMG# damage, with a #CHC# chance to slow by #DOTD# for #DUR# s.'),
    (52, 0, 'Frost Lance', 1, 0, 1.4, 0.5, 2, 0, 0.3, 0, 0, 0, 0, 'A spear of ice deals #DMG# damage, with a #CHC# chance to slow by #DOTD# for #DUR# s.'),
    (53, 0, 'Ember Edge',  1, 0, 1.4, 0.4, 3, 1, 0.2, 0, 0, 0, 0, 'Every blow deals #DMG# damage, with a #CHC# chance to burn for #DOTD# of it every #DOTI# s for #DUR# s.'),
    (54, 0, 'Ember Shot',  1, 0, 1.4, 0.4, 3, 1, 0.2, 0, 0, 0, 0, 'Every shot deals #DMG# damage, with a #CHC# chance to burn for #DOTD# of it every #DOTI# s for #DUR# s.'),
    (55, 0, 'Ember Lance', 1, 0, 1.4, 0.4, 3, 1, 0.2, 0, 0, 0, 0, 'A spear of fire deals #DMG# damage, with a #CHC# chance to burn for #DOTD# of it every #DOTI# s for #DUR# s.');

INSERT INTO Skill
SELECT ID, Name, replace(Name, ' ', ''), Description, 1 + (Level > 10) + (Level > 25), Mana, 0.1, Damage, 0.1, Level,
       Chance, Seconds, Tick, Strength, Life, Drain, Reach, Critical
FROM Active;

INSERT INTO CharacterClassSkill SELECT Class, ID FROM Active WHERE Class > 0;

-- Defence is subtracted from a blow, so a few percent of it go a long way.
CREATE TEMP TABLE Passive (
    ID, Class, Name, Level, Speed, Critical, Shield, Health, Mana, Damage, Defense, VitalDamage, VitalDefense, Description);
INSERT INTO Passive VALUES
    ( 1, 1, 'Iron Skin',      3, 0,    0,    0,    0.1,  0,    0,    0.05, 0,   0,   'Scar upon scar. Defense rises by #DEF# and health by #HLT#.'),
    ( 2, 1, 'Bloodlust',      8, 0.15, 0,    0,    0,    0,    0,    0,    0,   0,   'The longer the fight, the better the mood. You attack #ASPD# faster.'),
    ( 3, 1, 'Juggernaut',    16, 0,    0,    0,    0.25, 0,    0,    0,    0,   1.5, 'Walls get out of your way. Health rises by #HLT#, and each point of Vitality adds #DEFVI# defense.'),
    ( 4, 1, 'Executioner',   25, 0,    0.15, 0,    0,    0,    0.1,  0,    0,   0,   'You know where the neck is. Critical hit chance rises by #CHC# and damage by #DMG#.'),
    ( 5, 1, 'Warlord',       38, 0,    0,    0,    0,    0.3,  0.3,  0.03, 0,   0,   'War is a trade, and you its master. Damage rises by #DMG#, defense by #DEF# and mana by #MNA#.'),
    ( 6, 2, 'Eagle Eye',      3, 0,    0.12, 0,    0,    0,    0,    0,    0,   0,   'Every armor has a gap. Critical hit chance rises by #CHC#.'),
    ( 7, 2, 'Quick Draw',     8, 0.16, 0,    0,    0,    0,    0,    0,    0,   0,   'The second arrow leaves before the first has landed. You attack #ASPD# faster.'),
    ( 8, 2, 'Survivalist',   16, 0,    0,    0,    0.25, 0,    0,    0.15, 0,   0,   'You have slept in worse places. Health rises by #HLT# and defense by #DEF#.'),
    ( 9, 2, 'Predator',      25, 0,    0.06, 0,    0,    0,    0.2,  0,    0,   0,   'Down here, you are the thing in the dark. Damage rises by #DMG# and critical hit chance by #CHC#.'),
    (10, 2, 'Windrunner',    38, 0.25, 0.08, 0,    0,    0.3,  0,    0,    0,   0,   'You attack #ASPD# faster; critical hit chance rises by #CHC# and mana by #MNA#. The wind keeps up as best it can.'),
    (11, 3, 'Arcane Mind',    3, 0,    0,    0,    0,    0.3,  0.08, 0,    0,   0,   'A larger house for larger thoughts. Mana rises by #MNA# and damage by #DMG#.'),
    (12, 3, 'Mana Shield',    8, 0,    0,    0.3,  0,    0,    0,    0,    0,   0,   '#MSLD# of the damage you take is paid in mana. Wakes the mana shields of your gear.'),
    (13, 3, 'Spellweaver',   16, 0.15, 0.06, 0,    0,    0,    0,    0,    0,   0,   'You skip the duller syllables. You cast #ASPD# faster, and critical hit chance rises by #CHC#.'),
    (14, 3, 'Rune Ward',     25, 0,    0,    0.2,  0.1,  0,    0,    0.08, 0,   0,   'Ink under the skin. Defense rises by #DEF# and health by #HLT#; #MSLD# of the damage you take is paid in mana.'),
    (15, 3, 'Archmage',      38, 0,    0,    0,    0,    0.25, 0.35, 0,    0,   0,   'The books now quote you. Damage rises by #DMG# and mana by #MNA#.'),
    (16, 4, 'Iron Body',      3, 0,    0,    0,    0,    0,    0,    0,    0,   0.7, 'Ten thousand blows, gladly received. Each point of Vitality adds #DEFVI# defense.'),
    (17, 4, 'Flow',           8, 0.15, 0,    0,    0,    0,    0,    0,    0,   0,   'Be the stream and not the stone. You attack #ASPD# faster.'),
    (18, 4, 'Inner Fire',    16, 0,    0,    0,    0.1,  0,    0,    0,    2.5, 0,   'Life itself is the weapon. Each point of Vitality adds #DMGVI# damage, and health rises by #HLT#.'),
    (19, 4, 'Spirit Ward',   25, 0,    0,    0.05, 0.35, 0.6,  0,    0.3,  0,   0,   'Mana rises by #MNA#, health by #HLT# and defense by #DEF#; the spirit bears #MSLD# of every wound.'),
    (20, 4, 'Enlightenment', 38, 0,    0.12, 0,    0,    0,    0.22, 0,    0,   0,   'It was simple all along. Damage rises by #DMG# and critical hit chance by #CHC#.');

INSERT INTO PassiveSkill
SELECT ID, Name, replace(Name, ' ', ''), Description, Level, Speed, Critical, Shield, Health, Mana, Damage, Defense,
       VitalDamage, VitalDefense
FROM Passive;

INSERT INTO CharacterClassPassiveSkill SELECT Class, ID FROM Passive;
