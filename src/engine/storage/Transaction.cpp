#include "engine/storage/Transaction.h"

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

Transaction::Transaction(Database& database) : _database(database), _isOutermost(!database.IsInTransaction()) {
    _database.Execute(_isOutermost ? "BEGIN" : "SAVEPOINT nested");
}

Transaction::~Transaction() {
    // After some errors, such as a full disk, SQLite has already rolled everything back.
    if (_isCommitted || !_database.IsInTransaction())
        return;
    try {
        _database.Execute(_isOutermost ? "ROLLBACK" : "ROLLBACK TO nested");
        if (!_isOutermost)
            _database.Execute("RELEASE nested");
    } catch (const SqlError& error) {
        Log::Error("cannot roll back: {}", error.what());
    }
}

void Transaction::Commit() {
    _database.Execute(_isOutermost ? "COMMIT" : "RELEASE nested");
    _isCommitted = true;
}
