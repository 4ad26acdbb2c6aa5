#pragma once

#include <functional>

class Database;

/// Makes the statements between its construction and Commit all or nothing, across every attached file, even if the
/// process dies. Leaving its scope without Commit rolls them back. Transactions nest; the outermost one decides.
class [[nodiscard]] Transaction {
public:
    /// `onRollback` runs when the outermost transaction ends without Commit, so that what mirrors the files in memory
    /// can go back with them. It must not throw.
    explicit Transaction(Database& database, std::function<void()> onRollback = {});
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    bool _isOutermost;
    bool _isCommitted = false;
    std::function<void()> _onRollback;
};
