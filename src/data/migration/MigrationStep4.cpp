/*
 * Like step 3, this is one packaged script given to RunScript.
 */
#include "data/migration/MigrationStep4.h"

namespace Data::User::Migration {

void MigrationStep4::Execute() { RunScript("sql/migration_4_imported_levels.sql"); }

}  // namespace Data::User::Migration
