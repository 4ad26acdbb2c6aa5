/*
 * Changes the held amounts of resources in memory and in the save together. Each amount lives in
 * two lists, the plain rows and the joined records, which have to stay equal. Credit and Pay run a
 * whole list of changes inside one outer transaction and put both lists back if an entry fails.
 */
#include "data/AccountResourceManager.h"

#include "data/GameDataManager.h"
#include "state/GameGlobalData.h"

namespace {

template <class Record>
void RestoreAmounts(RecordList<Record>& held, const std::vector<int>& amounts) {
    // Cuts off the records added since the snapshot. This works because new ones are appended, so
    // the old keep their index.
    held.resize(amounts.size());
    for (std::size_t i = 0; i < amounts.size(); ++i)
        held[i]->Amount = amounts[i];
}

template <class Record>
std::vector<int> AmountsOf(const RecordList<Record>& held) {
    std::vector<int> amounts;
    for (const auto& record : held)
        amounts.push_back(record->Amount);
    return amounts;
}

void ModifyAll(const ResourceAmounts& amounts, int sign) {
    // Taken before the first change, and as plain numbers, since the records themselves are shared
    // and change in place.
    const auto rowsBefore = AmountsOf(GameGlobalData::AccountResource);
    const auto joinedBefore = AmountsOf(GameGlobalData::AccountResourceComplete);
    try {
        Transaction transaction = GameDataManager::Instance->BeginTransaction();
        for (const auto& entry : amounts)
            AccountResourceManager::ModifyAccountResourceByAmount(entry->ResourceID, sign * entry->Amount);
        transaction.Commit();
    } catch (...) {
        // Memory goes back with the save, or a second try would count the first entries twice.
        RestoreAmounts(GameGlobalData::AccountResource, rowsBefore);
        RestoreAmounts(GameGlobalData::AccountResourceComplete, joinedBefore);
        throw;
    }
}

} // namespace

void AccountResourceManager::ModifyAccountResourceByAmount(GameGlobals::ResourceDictionary resourceID, int amount) {
    // Should the write fail, the amount in memory goes back with it.
    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    const auto change = GameGlobalData::MakeResourceAmount(resourceID, amount);
    if (const auto held = FindRecord(GameGlobalData::AccountResource, &AccountResourceDTO::ResourceID, resourceID)) {
        // Summed in 64 bits, so that Saturate sees the true result: 2147483647 plus 5 would
        // overflow an int.
        held->Amount = Saturate(std::int64_t{held->Amount} + amount);
        RequireRecord(GameGlobalData::AccountResourceComplete, &AccountResourceDTO::ResourceID, resourceID)->Amount =
            held->Amount;
        GameDataManager::Instance->UpdateAccountResource(*held);
    } else {
        // A copy, so each list has its own record; that is why an update has to write the amount
        // to both.
        GameGlobalData::AccountResource.push_back(std::make_shared<AccountResourceDTO>(*change));
        GameGlobalData::AccountResourceComplete.push_back(change);
        GameDataManager::Instance->SaveNewAccountResource(*change);
    }
    transaction.Commit();
}

void AccountResourceManager::Credit(const ResourceAmounts& amounts) {
    ModifyAll(amounts, 1);
}

void AccountResourceManager::Pay(const ResourceAmounts& cost) {
    // A cost of 4 is applied as -4, so 10 held become 6.
    ModifyAll(cost, -1);
}
