#pragma once

// Works out the data version of user data stored before versions were kept, from the
// user database's schema version ("PRAGMA user_version") and the preferences:
// schema 1 is data version 1 while the legacy rate-us date is there without the new
// record, 2 otherwise; schema 2 is data version 3 (so a fresh database needs only the steps after 3);
// any other schema version s is data version s.

#include "data/migration/IVersionSherlock.h"

namespace Data::DbProviders {
class DbProviderBase;
}
namespace Data {
class IStorageProvider;
}

namespace Data::User::Migration {

class QuendaVersionSherlock final : public Data::User::Migration::IVersionSherlock {
public:
    // Both must outlive the detector.
    QuendaVersionSherlock(DbProviders::DbProviderBase& userDbProvider, IStorageProvider& storage);

    // A negative schema version names no format: VersionFetchingException.
    std::uint64_t DetermineVersionOrThrow() override;

private:
    DbProviders::DbProviderBase& _userDbProvider;
    IStorageProvider& _storage;
};

}  // namespace Data::User::Migration
