#include "data/migration/MigrationStep4.h"

#include <string>

#include "engine/resources/Resources.h"
#include "levels/db/SqliteCommand.h"

namespace Data::User::Migration {

// The script makes its table only when it is missing, so running it again is harmless.
void MigrationStep4::Execute() {
    Commit([](Sqlite::SqliteCommand& command) {
        command.SetCommandText(std::string(Engine::Resources::LoadText("sql/migration_4_imported_levels.sql")));
        command.ExecuteNonQuery();
    });
}

}  // namespace Data::User::Migration
