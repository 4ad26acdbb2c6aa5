-- The catalog. Each file may use the tables of those before it.
.read catalog/schema.sql
.read catalog/balance.sql
.read catalog/resources.sql
.read catalog/classes.sql
.read catalog/quests.sql
.read catalog/enemies.sql
.read catalog/items.sql
