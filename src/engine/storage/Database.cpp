/*
 * Wraps an SQLite connection and turns its failures into SqlError. Execute and the soundness check
 * both go through Query, which takes a statement from the cache, binds the values, steps through
 * the rows and resets the statement. The SqlRow handed to the callback reads straight from that
 * statement, so it is of use only during the call. Cached statements belong to the connection and
 * are finalized in Close.
 */
#include "engine/storage/Database.h"

#include "engine/core/Math.h"

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int NO_COLUMN = -1;
constexpr int BUSY_MILLISECONDS = 2000; // Long enough to sit out a backup tool's read.

std::string ColumnText(sqlite3_stmt* statement, int index) {
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form. The
    // count also keeps any zero bytes within the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
}

// Places count from 1. SQLITE_TRANSIENT makes SQLite copy the text, which SqlValue only borrows.
// What matches no case holds nullptr and is bound as NULL.
int Bind(sqlite3_stmt* statement, int place, const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value.Value))
        return sqlite3_bind_int64(statement, place, *whole);
    if (const auto* real = std::get_if<double>(&value.Value))
        return sqlite3_bind_double(statement, place, *real);
    if (const auto* text = std::get_if<std::string_view>(&value.Value))
        return sqlite3_bind_text(statement, place, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    return sqlite3_bind_null(statement, place);
}

/// SQLite would take an empty file for a new database, and write to it.
void CheckHasContent(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size == 0)
        throw SqlError(error ? error.message() : "the file is empty");
}

} // namespace

// The first row fills _indexes in the order of the reads, and later rows take the entries by
// position without comparing names. Reading "id" and then "name" from columns 0 and 1 stores {0,
// 1}; on the next row _readCount starts at 0 again and yields the same two. The search runs
// backwards, so the last of two columns with one name wins, and a missing one ends at NO_COLUMN.
int SqlRow::IndexOf(std::string_view column) {
    if (_readCount == _indexes.size()) {
        int index = sqlite3_column_count(_statement) - 1;
        while (index != NO_COLUMN && column != sqlite3_column_name(_statement, index))
            --index;
        _indexes.push_back(index);
    }
    return _indexes[_readCount++];
}

void SqlRow::Read(std::string_view column, std::int64_t& value) {
    if (const int index = IndexOf(column); index != NO_COLUMN)
        value = sqlite3_column_int64(_statement, index);
}

void SqlRow::Read(std::string_view column, int& value) {
    // Starting from the present value lets a missing column leave it alone.
    std::int64_t wide = value;
    Read(column, wide);
    value = Saturate(wide);
}

void SqlRow::Read(std::string_view column, bool& value) {
    std::int64_t wide = value;
    Read(column, wide);
    value = wide != 0;
}

void SqlRow::Read(std::string_view column, float& value) {
    if (const int index = IndexOf(column); index != NO_COLUMN)
        value = static_cast<float>(sqlite3_column_double(_statement, index));
}

void SqlRow::Read(std::string_view column, std::string& value) {
    if (const int index = IndexOf(column); index != NO_COLUMN)
        value = ColumnText(_statement, index);
}

std::vector<std::string> SqlRow::Texts() const {
    std::vector<std::string> texts;
    for (int index = 0; index < sqlite3_column_count(_statement); ++index)
        texts.push_back(sqlite3_column_type(_statement, index) == SQLITE_NULL ? "NULL" : ColumnText(_statement, index));
    return texts;
}

Database::Database(const std::filesystem::path& file, Access access) {
    CheckHasContent(file);
    try {
        const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        Check(sqlite3_open_v2(file.c_str(), &_handle, flags | SQLITE_OPEN_NOMUTEX, nullptr));
        sqlite3_busy_timeout(_handle, BUSY_MILLISECONDS);
        CheckSound("main");
    } catch (const SqlError&) {
        // The destructor does not run when a constructor throws, and SQLite can hand out a handle
        // even when opening fails.
        Close();
        throw;
    }
}

Database::~Database() {
    Close();
}

void Database::Attach(const std::filesystem::path& file, const std::string& alias) {
    CheckHasContent(file);
    Execute("ATTACH ? AS ?", {file.string(), alias});
    try {
        CheckSound(alias);
    } catch (const SqlError&) {
        // A file that fails the check does not stay attached.
        Detach(alias);
        throw;
    }
}

void Database::Detach(const std::string& alias) {
    Execute("DETACH ?", {alias});
}

void Database::Execute(std::string_view sql, SqlValues values) {
    Query(sql, values, [](SqlRow&) {});
}

void Database::Query(std::string_view sql, SqlValues values, const std::function<void(SqlRow&)>& onRow) {
    sqlite3_stmt* statement = Prepare(sql);
    // Only statements that write use up the count. With 2, two writes pass and bring it to 0; the
    // third throws and leaves -1, so later ones pass again.
    if (WritesBeforeFailure >= 0 && !sqlite3_stmt_readonly(statement) && WritesBeforeFailure-- == 0)
        throw SqlError("database or disk is full");
    // The statement goes back to the cache, so it must be reset even if a bind or onRow throws;
    // SQLite refuses new values for one that is still under way. For the same reason onRow must
    // not run the same sql again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetWhenDone(statement, sqlite3_reset);
    if (static_cast<int>(values.size()) != sqlite3_bind_parameter_count(statement))
        throw SqlError("wrong number of values for: " + std::string(sql));

    int place = 0;
    for (const SqlValue& value : values)
        Check(Bind(statement, ++place, value));

    SqlRow row(statement);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        // Each row reads its columns from the start of _indexes.
        row._readCount = 0;
        onRow(row);
    }
    Check(result);
}

// The sql text is the key, so values belong in "?" places: text with values written into it would
// add a statement for each.
sqlite3_stmt* Database::Prepare(std::string_view sql) {
    if (const auto known = _statements.find(sql); known != _statements.end())
        return known->second;
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return _statements.emplace(sql, statement).first->second;
}

void Database::CheckSound(const std::string& alias) {
    // The check yields a single row "ok" for a sound file; the 1 makes it stop at the first
    // problem.
    Query("PRAGMA \"" + alias + "\".quick_check(1)", {}, [](SqlRow& row) {
        if (row.Texts().front() != "ok")
            throw SqlError("the file is damaged");
    });
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw SqlError(sqlite3_errmsg(_handle));
}

// Statements go first, since sqlite3_close refuses a connection that still has some. A null handle
// is fine.
void Database::Close() {
    for (const auto& [sql, statement] : _statements)
        sqlite3_finalize(statement);
    sqlite3_close(_handle);
}

// Autocommit is off from BEGIN until the transaction ends, including when SQLite itself rolls
// back.
bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(_handle) == 0;
}
