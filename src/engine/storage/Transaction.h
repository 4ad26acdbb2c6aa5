#pragma once

class Database;

/// Makes the statements between its construction and Commit all or nothing, across every attached file, even if the
/// process dies. Leaving its scope without Commit rolls them back. Transactions nest; the outermost one decides.
class [[nodiscard]] Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    bool _isOutermost;
    bool _isCommitted = false;
};
