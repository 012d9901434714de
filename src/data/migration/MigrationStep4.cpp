#include "data/migration/MigrationStep4.h"

#include <string>

#include "engine/resources/Resources.h"
#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

void MigrationStep4::Execute() {
    UserDb().DoTransaction([](Sqlite::SqliteCommand& command) {
        command.SetCommandText(std::string(Engine::Resources::LoadText("sql/migration_4_imported_levels.sql")));
        command.ExecuteNonQuery();
    });
}

}  // namespace Data::User::Migration
