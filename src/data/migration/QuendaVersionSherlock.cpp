#include "data/migration/QuendaVersionSherlock.h"

#include <cstdint>

#include "data/migration/MigrationStep2.h"
#include "data/migration/VersionFetchingException.h"
#include "data/storage/IStorageProvider.h"
#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

QuendaVersionSherlock::QuendaVersionSherlock(DbProviders::DbProviderBase& userDbProvider, IStorageProvider& storage)
    : _userDbProvider(userDbProvider), _storage(storage) {}

std::uint64_t QuendaVersionSherlock::DetermineVersionOrThrow() {
    const std::int64_t schema = _userDbProvider.Do<std::int64_t>([](Sqlite::SqliteCommand& command) {
        command.SetCommandText("PRAGMA user_version");
        return command.ExecuteScalar().AsInt64();
    });
    switch (schema) {
        case 1:
            return _storage.HasKey(MigrationStep2::LegacyRateUsDateKey) && !_storage.HasKey(MigrationStep2::RateUsDataKey) ? 1
                                                                                                                           : 2;
        case 2:
            return 3;
        default:
            // Stored as an unsigned number, a negative one would skip every step for good.
            if (schema < 0) throw Data::User::Migration::VersionFetchingException();
            return static_cast<std::uint64_t>(schema);
    }
}

}  // namespace Data::User::Migration
