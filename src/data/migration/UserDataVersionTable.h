#pragma once

// The data version recorded inside the user database itself, in a one-row table of its
// own ("user_data_version"; PRAGMA user_version keeps the schema version). Each upgrade
// step writes it in the same transaction as its changes, so a step and the record that it
// ran commit together: a game killed between the commit and the preference write that
// follows still knows the step ran, and never runs it over its own result.
//
//     UserDataVersionTable::Write(command, 3);          // inside the step's transaction
//     std::optional<std::uint64_t> v = UserDataVersionTable::Read(userDb);

#include <cstdint>
#include <optional>

namespace Data::DbProviders {
class DbProviderBase;
}
namespace Data::Sqlite {
class SqliteCommand;
}

namespace Data::User::Migration {

class UserDataVersionTable {
public:
    static constexpr const char* TableName = "user_data_version";

    // The recorded version; empty when the database has no such table (one made before the
    // table existed, or a new one) or the table holds no usable number, which is logged.
    static std::optional<std::uint64_t> Read(DbProviders::DbProviderBase& userDb);
    // Makes the table when missing and records the version, on the command's connection
    // and inside whatever transaction it runs in. Leaves the command's parameters cleared.
    static void Write(Sqlite::SqliteCommand& command, std::uint64_t version);
};

}  // namespace Data::User::Migration
