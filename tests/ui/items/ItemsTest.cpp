/*
 * Passes a resource grant straight on to the account's resource manager.
 */
#include "ui/items/ItemsTest.h"

#include "data/AccountResourceManager.h"

void ItemsTest::Give(GameGlobals::ResourceDictionary resource, int amount) {
    AccountResourceManager::ModifyAccountResourceByAmount(resource, amount);
}
