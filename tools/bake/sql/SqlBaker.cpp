/*
 * Runs an SQL script, and the scripts it reads in, on an in-memory SQLite database and saves the
 * database's bytes. RunScript walks through the text with a view that AtNextStatement and
 * RunStatement move forward. That view must stay within the script's string, because error lines
 * are counted from the distance between them.
 */
#include "bake/sql/SqlBaker.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace bake {

namespace {

constexpr std::string_view INCLUDE = ".read ";

/// Skips blank space and comment lines.
std::string_view AtNextStatement(std::string_view text) {
    while (true) {
        // The `min` turns "not found" into the whole length, so a text with nothing left becomes
        // empty and ends the loop in RunScript.
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
        if (!text.starts_with("--"))
            return text;
        text.remove_prefix(std::min(text.find('\n'), text.size()));
    }
}

/// Runs the first statement of `rest` and moves past it. On an error it moves to the place of the fault, if known.
bool RunStatement(sqlite3* database, std::string_view& rest) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(database, rest.data(), static_cast<int>(rest.size()), &statement, &tail) != SQLITE_OK) {
        // SQLite gives -1 when it knows no place; the view then stays at the start of the
        // statement.
        rest.remove_prefix(std::max(sqlite3_error_offset(database), 0));
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    // Finalizing reports the error of the last step. The view has not moved by then, so the line
    // reported is the one where the statement starts.
    if (sqlite3_finalize(statement) != SQLITE_OK)
        return false;
    rest.remove_prefix(tail - rest.data());
    return true;
}

void RunScript(Job& job, sqlite3* database, const std::string& path) {
    const std::string script = job.ReadText(path);
    for (std::string_view rest = AtNextStatement(script); !rest.empty(); rest = AtNextStatement(rest)) {
        if (rest.starts_with(INCLUDE)) {
            const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
            // The rest of the line is the path, passed on as written and not joined to this
            // script's folder.
            RunScript(job, database, std::string(line.substr(INCLUDE.size())));
            rest.remove_prefix(line.size());
        } else if (!RunStatement(database, rest)) {
            const auto line = 1 + std::count(script.data(), rest.data(), '\n');
            throw ContentError(fmt::format("{}:{}: {}", path, line, sqlite3_errmsg(database)));
        }
    }
}

} // namespace

void BakeDatabase(Job& job) {
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closeWhenDone(database, sqlite3_close);

    // SQLite leaves foreign keys unchecked by default and ignores this setting inside a
    // transaction, so it comes before the script.
    sqlite3_exec(database, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    RunScript(job, database, job.Source());

    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(sqlite3_serialize(database, "main", &size, 0),
                                                                        sqlite3_free);
    // The explicit end is needed because the bytes contain zeros.
    job.Write("databases/" + job.Name() + ".db", std::string(bytes.get(), bytes.get() + size));
}

} // namespace bake
