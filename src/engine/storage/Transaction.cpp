/*
 * Maps nested scopes onto SQLite: the outermost uses BEGIN and COMMIT, inner ones a savepoint.
 */
#include "engine/storage/Transaction.h"

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

// An inner transaction drops its onRollback.
Transaction::Transaction(Database& database, std::function<void()> onRollback)
    : _database(database), _isOutermost(!database.IsInTransaction()),
      _onRollback(_isOutermost ? std::move(onRollback) : nullptr) {
    _database.Execute(_isOutermost ? "BEGIN" : "SAVEPOINT nested");
}

Transaction::~Transaction() {
    if (_isCommitted)
        return;
    if (_onRollback)
        _onRollback();
    // After some errors, such as a full disk, SQLite has already rolled everything back.
    if (!_database.IsInTransaction())
        return;
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE.
        _database.Execute(_isOutermost ? "ROLLBACK" : "ROLLBACK TO nested");
        if (!_isOutermost)
            _database.Execute("RELEASE nested");
    } catch (const SqlError& error) {
        Log::Error("cannot roll back: {}", error.what());
    }
}

void Transaction::Commit() {
    _database.Execute(_isOutermost ? "COMMIT" : "RELEASE nested");
    // Reached only if the statement succeeded; otherwise the destructor rolls back.
    _isCommitted = true;
}
