#include "data/migration/MigrationToolBase.h"

#include <exception>
#include <stdexcept>

#include "data/migration/IMigrationStep.h"
#include "data/migration/IVersionSherlock.h"
#include "data/migration/MigrationFailedException.h"
#include "data/migration/VersionFetchingException.h"
#include "data/storage/IStorageProvider.h"
#include "engine/core/Log.h"

namespace Tovera::Data::Migration {

MigrationToolBase::MigrationToolBase(IStorageProvider& storage) : _storage(storage) {}

std::optional<std::uint64_t> MigrationToolBase::ActualVersion() {
    if (!_actualVersion && _storage.HasKey(VersionKey))
        _actualVersion = _storage.GetValue<std::uint64_t>(VersionKey, 0);
    return _actualVersion;
}

void MigrationToolBase::SetActualVersion(std::uint64_t version) {
    _storage.SetValue(VersionKey, version);
    _storage.Flush();
    _actualVersion = version;
}

bool MigrationToolBase::TryMigrateUserData() {
    std::uint64_t version;
    if (const auto stored = ActualVersion()) {
        version = *stored;
    } else {
        auto sherlock = GetVersionSherlock();
        if (!sherlock) throw VersionFetchingException();
        version = sherlock->DetermineVersionOrThrow();
        sherlock->Dispose();
        SetActualVersion(version);
    }

    bool migrated = false;
    IMigrationStep* step = nullptr;
    while (TryFindNextStep(version, step) && step) {
        try {
            step->Execute();
            // A step that does not move the version on would run forever.
            if (step->NewVersion() <= version) throw std::logic_error("The step does not raise the data version");
        } catch (...) {
            const auto error = std::current_exception();
            step->Dispose();
            MigrationFailedException failure(version, error);
            // The player's data is untouched by the failed step; say so where it can be found.
            Engine::Log::Error("{0}; the data is kept at this version and the step is retried at the next start. "
                               "Exception: {1}",
                               failure.what(), failure.InnerMessage());
            throw failure;
        }
        version = step->NewVersion();
        SetActualVersion(version);
        step->Dispose();
        migrated = true;
        step = nullptr;
    }
    return migrated;
}

}  // namespace Tovera::Data::Migration
