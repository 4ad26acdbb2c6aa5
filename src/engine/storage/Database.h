#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// A statement failed, or a database could not be opened.
class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value for one "?" of a statement. It only borrows its text.
struct SqlValue {
    std::variant<std::nullptr_t, std::int64_t, double, std::string_view> Value;

    SqlValue(std::nullptr_t) {}
    SqlValue(float real) : Value(static_cast<double>(real)) {}
    SqlValue(const std::string& text) : Value(std::string_view(text)) {}
    SqlValue(const char* text) : Value(std::string_view(text)) {}

    template <class Whole>
        requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    SqlValue(Whole whole) : Value(static_cast<std::int64_t>(whole)) {}
};

using SqlValues = std::initializer_list<SqlValue>;

/// The row at which a query stands. A NULL reads as 0 or empty text; a column that is not there leaves the value alone.
/// Every row of a query must be asked for the same columns in the same order: they are looked up only for the first.
class SqlRow {
public:
    void Read(std::string_view column, std::int64_t& value);
    void Read(std::string_view column, int& value);
    void Read(std::string_view column, bool& value);
    void Read(std::string_view column, float& value);
    void Read(std::string_view column, std::string& value);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Read(std::string_view column, Enum& value) {
        int number = static_cast<int>(value);
        Read(column, number);
        value = static_cast<Enum>(number);
    }

    /// Every column as text, with "NULL" for none.
    std::vector<std::string> Texts() const;

private:
    friend class Database;

    explicit SqlRow(sqlite3_stmt* statement) : _statement(statement) {}
    int IndexOf(std::string_view column);

    sqlite3_stmt* _statement;
    std::vector<int> _indexes;
    std::size_t _readCount = 0;
};

/// An open SQLite file, with any others attached to it. Whatever fails raises an SqlError.
class Database {
public:
    enum class Access { ReadOnly, ReadWrite };

    /// The file must be there, and sound.
    Database(const std::filesystem::path& file, Access access);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Lets statements and transactions reach the tables of another file, too.
    void Attach(const std::filesystem::path& file, const std::string& alias);
    void Detach(const std::string& alias);

    /// For tests of what a failure leaves behind: this many more statements that write succeed, and the next fails as
    /// on a full disk. Negative: none fails.
    static inline int WritesBeforeFailure = -1;

    void Execute(std::string_view sql, SqlValues values = {});
    void Query(std::string_view sql, SqlValues values, const std::function<void(SqlRow&)>& onRow);

private:
    friend class Transaction;

    sqlite3_stmt* Prepare(std::string_view sql);
    void CheckSound(const std::string& alias);
    void Check(int result) const;
    void Close();
    bool IsInTransaction() const;

    sqlite3* _handle = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};
