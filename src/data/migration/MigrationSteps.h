#pragma once

// The game's upgrade steps by the data version they start from: 0 -> MigrationStep1,
// 1 -> MigrationStep2, 2 -> MigrationStep3. The step objects are made once, when the map
// is first used, and live for the process.

#include <cstdint>
#include <map>

#include "data/migration/QuendaMigrationStepBase.h"

namespace Data::User::Migration {

class MigrationSteps {
public:
    MigrationSteps() = delete;

    static const std::map<std::uint64_t, QuendaMigrationStepBase*>& Steps();
    // The step starting from version, or null.
    static QuendaMigrationStepBase* Find(std::uint64_t version);
};

}  // namespace Data::User::Migration
