#pragma once

// Builds user database files the way earlier versions of the game left them, and reads
// them back, straight through SQLite so the tests do not trust the code under test.

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuendaTests {

class UserDatabaseFile {
public:
    explicit UserDatabaseFile(std::filesystem::path path) : _path(std::move(path)) {}

    // Takes several statements separated by semicolons. Without a BEGIN each commits by itself, so
    // those ahead of a failing one stay in the file.
    void Exec(const std::string& sql) const {
        sqlite3* db = Open();
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // Copied before sqlite3_free releases the buffer; error is still null when the SQL
        // succeeded.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        // Closed before the throw below, so a failing statement does not leave the connection
        // open.
        sqlite3_close(db);
        if (rc != SQLITE_OK) throw std::runtime_error("test SQL failed: " + message + " in " + sql);
    }

    // Every row of a query, each column as text ("NULL" for NULL, hex for a BLOB).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const {
        sqlite3* db = Open();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw std::runtime_error("test SQL failed: " + message + " in " + sql);
        }
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                switch (sqlite3_column_type(statement, i)) {
                    case SQLITE_NULL:
                        row.push_back("NULL");
                        break;
                    case SQLITE_BLOB: {
                        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, i));
                        std::string hex = "x'";
                        static const char* digits = "0123456789ABCDEF";
                        for (int b = 0; b < sqlite3_column_bytes(statement, i); ++b) {
                            hex += digits[bytes[b] >> 4];
                            hex += digits[bytes[b] & 15];
                        }
                        row.push_back(hex + "'");
                        break;
                    }
                    default:
                        row.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
                }
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    // The first column of the first row. No rows gives an empty string, which looks the same as a
    // stored empty text, while NULL gives "NULL".
    std::string Scalar(const std::string& sql) const {
        const auto rows = Rows(sql);
        return rows.empty() || rows[0].empty() ? "" : rows[0][0];
    }

    std::vector<std::string> Columns(const std::string& table) const {
        std::vector<std::string> names;
        // In the rows of table_info, column 0 is the position and column 1 the name. An unknown
        // table gives no rows, and so an empty list instead of an error.
        for (const auto& row : Rows("PRAGMA table_info(" + table + ")")) names.push_back(row.at(1));
        return names;
    }

    std::string UserVersion() const { return Scalar("PRAGMA user_version"); }

    const std::filesystem::path& Path() const { return _path; }

    // The first format: the unfinished game keyed by level id and difficulty.
    void CreateVersion0() const {
        // Throws if the tables already exist. A new SQLite file has user_version 0 as well, so
        // only the tables tell this format from an empty file.
        Exec(R"(
            CREATE TABLE progress (level_id INTEGER NOT NULL, difficulty INTEGER NOT NULL,
                                   time REAL NOT NULL DEFAULT 0, clicks INTEGER NOT NULL DEFAULT 0,
                                   data BLOB NOT NULL);
            CREATE TABLE games_started (level_id INTEGER, difficulty INTEGER, timestamp_completed INTEGER,
                                        time REAL, clicks INTEGER);
            CREATE TABLE excluded_levels (difficulty INTEGER, level_id INTEGER);
            PRAGMA user_version=0;)");
    }

    // After the first upgrade: hint columns and the level record as JSON.
    void CreateVersion1() const {
        // The current format has the same progress columns followed by hintsMap and history.
        Exec(R"(
            CREATE TABLE progress (config TEXT NOT NULL, time REAL NOT NULL DEFAULT 0,
                                   clicks INTEGER NOT NULL DEFAULT 0, hints INTEGER NOT NULL DEFAULT 1,
                                   hints_used INTEGER NOT NULL DEFAULT 0, data BLOB NOT NULL);
            CREATE TABLE games_started (level_id INTEGER, difficulty INTEGER, timestamp_completed INTEGER,
                                        time REAL, clicks INTEGER);
            CREATE TABLE excluded_levels (difficulty INTEGER, level_id INTEGER);
            PRAGMA user_version=1;)");
    }

private:
    // Creates the file if it is missing, so even a read leaves one behind. The caller owns the
    // connection and has to close it.
    sqlite3* Open() const {
        sqlite3* db = nullptr;
        if (sqlite3_open(_path.c_str(), &db) != SQLITE_OK) {
            // SQLite usually hands out a connection even when opening fails, and it has to be
            // closed too; closing a null one does nothing.
            sqlite3_close(db);
            throw std::runtime_error("cannot open test database " + _path.string());
        }
        return db;
    }

    std::filesystem::path _path;
};

}  // namespace QuendaTests
