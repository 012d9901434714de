#pragma once

// Small levels databases for tests, as the bytes of a SQLite file and as the gzip package
// the game ships. Every difficulty table gets `perTable` 3 x 3 levels with ids 1, 2, ...;
// extraSql runs afterwards, to add or damage rows.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "levels/db/Gzip.h"
#include "levels/db/SqliteCommand.h"
#include "levels/db/SqliteConnection.h"

inline std::vector<std::uint8_t> LevelsDatabaseBytes(const std::filesystem::path& scratchFolder, int perTable = 3,
                                                     const std::string& extraSql = "") {
    const auto path = scratchFolder / "package-source.sqlite3";
    std::filesystem::remove(path);
    std::ofstream(path).close();
    {
        Data::Sqlite::SqliteConnection connection("Version=3;Uri=" + path.string());
        connection.Open();
        Data::Sqlite::SqliteCommand command(connection);
        std::string sql = "BEGIN;";
        for (const char* table : {"easy", "medium", "hard", "expert"}) {
            sql += std::string("CREATE TABLE ") + table +
                   " (id INTEGER PRIMARY KEY, width INTEGER, height INTEGER, field_data TEXT);";
            for (int id = 1; id <= perTable; ++id)
                sql += std::string("INSERT INTO ") + table + " VALUES (" + std::to_string(id) + ", 3, 3, '" + std::to_string(id) +
                       ",2,3,4,5,6,7,8,9');";
        }
        command.SetCommandText(sql + extraSql + "COMMIT;");
        command.ExecuteNonQuery();
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::filesystem::remove(path);
    return bytes;
}

inline std::vector<std::uint8_t> LevelsPackage(const std::filesystem::path& scratchFolder, int perTable = 3,
                                               const std::string& extraSql = "") {
    return Data::DbProviders::Gzip::Compress(LevelsDatabaseBytes(scratchFolder, perTable, extraSql));
}
