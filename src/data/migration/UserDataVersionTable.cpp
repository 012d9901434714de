#include "data/migration/UserDataVersionTable.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

namespace {

constexpr const char* kTableExists = "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='user_data_version'";
constexpr const char* kSelect = "SELECT version, typeof(version) FROM user_data_version WHERE id=1";
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS user_data_version (id INTEGER PRIMARY KEY CHECK (id = 1), version INTEGER NOT NULL)";
constexpr const char* kRecord = "INSERT OR REPLACE INTO user_data_version (id, version) VALUES (1, @version)";

}  // namespace

std::optional<std::uint64_t> UserDataVersionTable::Read(DbProviders::DbProviderBase& userDb) {
    return userDb.Do<std::optional<std::uint64_t>>([](Sqlite::SqliteCommand& command) -> std::optional<std::uint64_t> {
        command.SetCommandText(kTableExists);
        if (command.ExecuteScalar().AsInt64() == 0) return std::nullopt;
        command.SetCommandText(kSelect);
        auto reader = command.ExecuteReader();
        if (!reader.Read()) return std::nullopt;
        // Another program's value, or an edit by hand: the preference key and the
        // database's own shape decide instead, as for a database without the table.
        const std::string type = reader.GetString(1);
        if (type != "integer" || reader.GetInt64(0) < 0) {
            Engine::Log::Warning("The user database records a data version that is not a whole number ({0}); it is not used",
                                 type == "integer" ? std::to_string(reader.GetInt64(0)) : type);
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(reader.GetInt64(0));
    });
}

void UserDataVersionTable::Write(Sqlite::SqliteCommand& command, std::uint64_t version) {
    command.ClearParameters();
    command.SetCommandText(kCreate);
    command.ExecuteNonQuery();
    command.SetCommandText(kRecord);
    const auto stored = version > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                            ? std::numeric_limits<std::int64_t>::max()
                            : static_cast<std::int64_t>(version);
    command.AddParameter("@version", stored);
    command.ExecuteNonQuery();
    command.ClearParameters();
}

}  // namespace Data::User::Migration
