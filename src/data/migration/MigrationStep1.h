#pragma once

// Data version 0 -> 1, in one transaction of the user database: the unfinished game gets
// its hint columns (filled from the hint settings and the player's old win count) and
// its level record as JSON in place of the level id and difficulty columns; a game whose
// level no longer exists is dropped. Leaves schema version 1.

#include "data/migration/QuendaMigrationStepBase.h"

namespace Data::User::Migration {

class MigrationStep1 final : public QuendaMigrationStepBase {
public:
    std::uint64_t NewVersion() const override { return 1; }
    void Execute() override;
};

}  // namespace Data::User::Migration
