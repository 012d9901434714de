#include "data/migration/MigrationStep3.h"

#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

namespace {

constexpr const char* kAddHintsMapAndHistory =
    "PRAGMA user_version=2;\n"
    "\n"
    "ALTER TABLE progress ADD COLUMN hintsMap BLOB NOT NULL\n"
    "DEFAULT x'';\n"
    "\n"
    "ALTER TABLE progress ADD COLUMN history BLOB NOT NULL\n"
    "DEFAULT x'0051';";

}  // namespace

void MigrationStep3::Execute() {
    UserDb().DoTransaction([](Sqlite::SqliteCommand& command) {
        command.SetCommandText(kAddHintsMapAndHistory);
        command.ExecuteNonQuery();
    });
}

}  // namespace Data::User::Migration
