/*
 * Holds the chain of upgrade steps and looks one up by its starting version; a step's NewVersion
 * is the key of the next entry, so a gap would end the upgrade early.
 */
#include "data/migration/MigrationSteps.h"

#include "data/migration/MigrationStep1.h"
#include "data/migration/MigrationStep2.h"
#include "data/migration/MigrationStep3.h"
#include "data/migration/MigrationStep4.h"

namespace Data::User::Migration {

const std::map<std::uint64_t, QuendaMigrationStepBase*>& MigrationSteps::Steps() {
    // Never destroyed, like the other process-wide objects.
    static const auto* steps = new std::map<std::uint64_t, QuendaMigrationStepBase*>{
        {0, new MigrationStep1()},
        {1, new MigrationStep2()},
        {2, new MigrationStep3()},
        {3, new MigrationStep4()},
    };
    return *steps;
}

// For 4, the version the last step leaves, the result is null and TryMigrateUserData stops.
QuendaMigrationStepBase* MigrationSteps::Find(std::uint64_t version) {
    const auto& steps = Steps();
    const auto it = steps.find(version);
    return it == steps.end() ? nullptr : it->second;
}

}  // namespace Data::User::Migration
