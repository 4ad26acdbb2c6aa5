#pragma once

class SqlManager;

/// Reads every table into GameGlobalData, completes the records from one another, and adds what an older save lacks.
/// A saved row whose catalog row is missing is left out with a warning, and stays in its file.
class GlobalDataLoader {
public:
    static void ReloadData(SqlManager& dynamicSqlManager, SqlManager& dynamicExtra01SqlManager,
                           SqlManager& staticSqlManager);
};
