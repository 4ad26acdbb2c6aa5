/*
 * Gives a component lazy access to a database file. Queries and transactions call Open, which
 * first puts the seed in place if needed and then connects, either alone or by attaching to the
 * connection of SharesWith. Sharing managers hold the same Database through a shared_ptr, with
 * FileName as the alias of the attached file.
 */
#include "engine/storage/SqlManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"

void SqlManager::Describe(Fields& fields) {
    fields("FileName", FileName);
    fields("IsReadOnly", IsReadOnly);
    fields("SharesWith", SharesWith);
}

void SqlManager::Execute(std::string_view sql, SqlValues values) {
    Run(sql, values, [](SqlRow&) {});
}

std::vector<std::vector<std::string>> SqlManager::QueryGeneric(std::string_view sql, SqlValues values) {
    std::vector<std::vector<std::string>> rows;
    Run(sql, values, [&](SqlRow& row) { rows.push_back(row.Texts()); });
    return rows;
}

void SqlManager::Reinitialize() {
    // The connection must let go of the file before it is replaced; the next use opens it again.
    Close();
    CopySeed(true);
}

void SqlManager::Close() {
    // A count above 1 means that others still use the connection, so only this file is detached.
    // Otherwise the connection closes with the local pointer.
    if (const auto database = std::exchange(_database, nullptr); database.use_count() > 1 && SharesWith)
        database->Detach(FileName);
}

std::filesystem::path SqlManager::Path() const {
    return Application::DataFolder() / FileName;
}

Database& SqlManager::Open() {
    if (_database)
        return *_database;
    // Outside the try block, so that an error of the other manager names its own file only.
    if (SharesWith)
        SharesWith->Open();

    CopySeed(false);
    try {
        if (SharesWith) {
            SharesWith->_database->Attach(Path(), FileName);
            _database = SharesWith->_database;
        } else {
            using enum Database::Access;
            _database = std::make_shared<Database>(Path(), IsReadOnly ? ReadOnly : ReadWrite);
        }
    } catch (const SqlError& error) {
        throw NamingFile(error);
    }
    return *_database;
}

void SqlManager::CopySeed(bool overwrite) const {
    const bool keepsCopy = !overwrite && std::filesystem::exists(Path());
    // A writable copy holds data of its own and is replaced only on overwrite; a read-only one is
    // compared with the seed first.
    if (keepsCopy && !IsReadOnly)
        return;
    const std::string seed = Assets::Read("databases/" + FileName);
    if (keepsCopy && ReadFile(Path()) == seed)
        return;

    // The journal of an earlier file of this name would be played back into the new one.
    std::filesystem::remove(Path().concat("-journal"));
    WriteFile(Path(), seed);
}

void SqlManager::Run(std::string_view sql, SqlValues values, const std::function<void(SqlRow&)>& onRow) {
    Database& database = Open();
    try {
        database.Query(sql, values, onRow);
    } catch (const SqlError& error) {
        throw NamingFile(error);
    }
}

SqlError SqlManager::NamingFile(const SqlError& error) const {
    return SqlError(Path().string() + ": " + error.what());
}
