#include "data/migration/MigrationToolBase.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "data/migration/IMigrationStep.h"
#include "data/migration/IVersionSherlock.h"
#include "data/migration/MigrationFailedException.h"
#include "data/migration/VersionFetchingException.h"
#include "data/storage/IStorageProvider.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/StorageException.h"

namespace Data::User::Migration {

MigrationToolBase::MigrationToolBase(IStorageProvider& storage) : _storage(storage) {}

// A stored version that is not plain decimal digits (another kind of value, a sign,
// letters, a number past 64 bits) is not trusted: running the steps from a wrong version
// would fail at every start. It reads as missing, so the version is worked out from the
// database and stored again.
std::optional<std::uint64_t> MigrationToolBase::ActualVersion() {
    if (_actualVersion || !_storage.HasKey(VersionKey)) return _actualVersion;
    const std::string text = _storage.GetValue<std::string>(VersionKey, std::string());
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    try {
        if (digits) _actualVersion = _storage.GetValue<std::uint64_t>(VersionKey, 0);
    } catch (const Engine::OverflowException&) {
    } catch (const Engine::FormatException&) {
    }
    if (!_actualVersion)
        Engine::Log::Warning("The stored user-data version \"{0}\" cannot be read; it is worked out from the database",
                             Engine::Log::Shorten(text));
    return _actualVersion;
}

void MigrationToolBase::SetActualVersion(std::uint64_t version) {
    _storage.SetValue(VersionKey, version);
    _storage.Flush();
    _actualVersion = version;
}

// With no trustworthy version on disk the next start works it out from the database
// again (and the steps make their changes so that running one again is harmless): a
// version that cannot be stored then, a full disk on the first start, need not stop the
// game. Nor need it when the data records its own version. A version read from the
// store alone must be stored, or the next start would repeat a step from it.
void MigrationToolBase::StoreVersion(std::uint64_t version, bool mayFail) {
    try {
        SetActualVersion(version);
    } catch (const Engine::StorageException& e) {
        if (!mayFail) throw;
        Engine::Log::Warning("The user-data version {0} was not stored: {1}", version, std::string(e.what()));
        _actualVersion = version;
    }
}

bool MigrationToolBase::TryMigrateUserData() {
    std::uint64_t version;
    bool workedOut = false;
    const auto stored = ActualVersion();
    if (const auto recorded = RecordedVersion()) {
        version = *recorded;
        if (stored != recorded) {
            // Killed after a step's commit and before its key was written (or a key from
            // another copy of the data): the record of the step is the one to trust.
            if (stored)
                Engine::Log::Warning("The stored user-data version {0} differs from the {1} the data records; {1} is used",
                                     *stored, version);
            StoreVersion(version, true);
        }
    } else if (stored) {
        version = *stored;
    } else {
        auto sherlock = GetVersionSherlock();
        if (!sherlock) throw VersionFetchingException();
        version = sherlock->DetermineVersionOrThrow();
        sherlock->Dispose();
        workedOut = true;
        StoreVersion(version, workedOut);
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
            Engine::Log::Error(
                "{0}; the data is kept at this version and the step is retried at the next start. "
                "Exception: {1}",
                failure.what(), failure.InnerMessage());
            throw failure;
        }
        version = step->NewVersion();
        try {
            StoreVersion(version, workedOut || RecordedVersion() == version);
        } catch (...) {
            step->Dispose();
            throw;
        }
        step->Dispose();
        migrated = true;
        step = nullptr;
    }
    return migrated;
}

}  // namespace Data::User::Migration
