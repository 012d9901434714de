#pragma once

// Data version 2 -> 3, in one transaction of the user database: the unfinished game gets
// its hint map (empty) and move history (an empty history of a 9 x 9 field) columns.
// Leaves schema version 2.

#include "data/migration/QuendaMigrationStepBase.h"

namespace Data::User::Migration {

class MigrationStep3 final : public QuendaMigrationStepBase {
public:
    std::uint64_t NewVersion() const override { return 3; }
    void Execute() override;
};

}  // namespace Data::User::Migration
