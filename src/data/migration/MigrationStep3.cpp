#include "data/migration/MigrationStep3.h"

#include <string>

#include "engine/resources/Resources.h"
#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

void MigrationStep3::Execute() {
    UserDb().DoTransaction([](Sqlite::SqliteCommand& command) {
        command.SetCommandText(std::string(Engine::Resources::LoadText("sql/migration_3_hints_map_and_history.sql")));
        command.ExecuteNonQuery();
    });
}

}  // namespace Data::User::Migration
