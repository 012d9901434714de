/*
 * The whole step is one packaged script, run through RunScript.
 */
#include "data/migration/MigrationStep3.h"

namespace Data::User::Migration {

void MigrationStep3::Execute() { RunScript("sql/migration_3_hints_map_and_history.sql"); }

}  // namespace Data::User::Migration
