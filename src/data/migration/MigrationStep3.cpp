#include "data/migration/MigrationStep3.h"

#include "levels/db/SqliteCommand.h"

namespace Data::User::Migration {

namespace {

constexpr const char* kSchemaVersion = "PRAGMA user_version=2";
constexpr const char* kAddHintsMap = "ALTER TABLE progress ADD COLUMN hintsMap BLOB NOT NULL\nDEFAULT x''";
constexpr const char* kAddHistory = "ALTER TABLE progress ADD COLUMN history BLOB NOT NULL\nDEFAULT x'0051'";

}  // namespace

void MigrationStep3::Execute() {
    Commit([](Sqlite::SqliteCommand& command) {
        command.SetCommandText("PRAGMA user_version");
        if (command.ExecuteScalar().AsInt64() < 2) {
            command.SetCommandText(kSchemaVersion);
            command.ExecuteNonQuery();
        }
        if (!HasColumn(command, "progress", "hintsMap")) {
            command.SetCommandText(kAddHintsMap);
            command.ExecuteNonQuery();
        }
        if (!HasColumn(command, "progress", "history")) {
            command.SetCommandText(kAddHistory);
            command.ExecuteNonQuery();
        }
    });
}

}  // namespace Data::User::Migration
