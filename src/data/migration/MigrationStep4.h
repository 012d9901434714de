#pragma once

// Data version 3 -> 4, in one transaction of the user database: the table of imported
// puzzles ("imported_levels") is added beside the others, which keep their form and rows.
// Leaves schema version 2: an older game still reads everything it knows. Running it on a
// database that already has the table changes nothing.

#include "data/migration/QuendaMigrationStepBase.h"

namespace Data::User::Migration {

class MigrationStep4 final : public QuendaMigrationStepBase {
public:
    std::uint64_t NewVersion() const override { return 4; }
    void Execute() override;
};

}  // namespace Data::User::Migration
