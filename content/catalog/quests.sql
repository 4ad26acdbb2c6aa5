-- A new quest is never of the kind it replaces, so two kinds must be open from level 1.

INSERT INTO Quest VALUES
    (1, 'Search for Supplies', 'Gathering', 'SearchForSupplies', 1,
     'The larders of Stone Hall are bare, and the dead have no use for theirs. Empty #REQ# chests, crates or barrels in the dungeon.'),
    (2, 'The Hunt', 'Bounty', 'TheHunt', 1,
     'The watch has posted a bounty: #ENM#, #REQ# heads. The last scout to return saw them in the #AREA#, on level #LVL#.'),
    (3, 'Craftsman', 'Commission', 'Craftsman', 8,
     'The smith has more orders than hands. Go to the crafting bench and make #REQ# x #ITM#. You may keep what you make.'),
    (4, 'Runner', 'Race', 'Runner', 4,
     'Word must get through before the torches burn down. Cross level #LVL# of the #AREA# in less than #REQ# minutes.');
