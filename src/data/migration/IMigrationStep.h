#pragma once

// One upgrade of the stored user data from one data version to the next. The migration
// tool executes it and, once it succeeded, stores NewVersion; then disposes it.

#include <cstdint>

namespace Data::User::Migration {

class IMigrationStep {
public:
    virtual ~IMigrationStep() = default;

    // The data version after the step.
    virtual std::uint64_t NewVersion() const = 0;
    // Throws on failure; a database step leaves the database as it was then.
    virtual void Execute() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Data::User::Migration
