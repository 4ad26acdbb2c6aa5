#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/Database.h"
#include "engine/storage/Transaction.h"

#include <memory>

/// The connection to one database of the data folder. It opens when first used, and copies the seed of the same name
/// that ships with the game if there is no file yet. Its errors name the file.
class SqlManager : public Component {
public:
    std::string FileName;
    /// The game only reads this file, so the copy is renewed whenever the seed differs.
    bool IsReadOnly = false;
    /// Attaches the file to that connection, so that one transaction covers both. Their table names must differ.
    Ref<SqlManager> SharesWith;

    void Describe(Fields& fields) override;

    void Execute(std::string_view sql, SqlValues values = {});

    /// The rows as records, each filled by a `ReadColumns(SqlRow&, Record&)` that the record's owner supplies.
    template <class Record>
    std::vector<std::shared_ptr<Record>> Query(std::string_view sql) {
        std::vector<std::shared_ptr<Record>> records;
        Run(sql, {}, [&](SqlRow& row) { ReadColumns(row, *records.emplace_back(std::make_shared<Record>())); });
        return records;
    }

    /// The rows as texts, with "NULL" for none.
    std::vector<std::vector<std::string>> QueryGeneric(std::string_view sql, SqlValues values = {});

    Transaction BeginTransaction(std::function<void()> onRollback = {}) {
        return Transaction(Open(), std::move(onRollback));
    }

    /// Replaces the file with a fresh copy of its seed.
    void Reinitialize();
    void Close();

    std::filesystem::path Path() const;

private:
    Database& Open();
    void CopySeed(bool overwrite) const;
    void Run(std::string_view sql, SqlValues values, const std::function<void(SqlRow&)>& onRow);
    SqlError NamingFile(const SqlError& error) const;

    std::shared_ptr<Database> _database;
};
