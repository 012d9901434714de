#pragma once

// Upgrades stored user data step by step to the current data version. The version lives
// in the preference store under "com.tovera.data.user_data_version" as decimal text;
// when it is missing, the version detector works it out once and it is stored. Each
// step that succeeds moves the stored version on (written and flushed before the next
// step starts), so an interrupted or failed migration resumes where it stopped.
//
// A tool whose data records its own version (RecordedVersion, written by each step in
// the same commit as its changes) goes by that record: the preference key, written only
// after the commit, may lag behind it by a step when the game was killed in between, and
// is then brought in step. A key that cannot be written is then only logged.
//
//     QuendaMigrationTool tool(&userDb, &levels, hintConfigProvider);
//     tool.ActualVersion();
//     tool.TryMigrateUserData();   // true when a step ran; MigrationFailedException if one failed
//     tool.Dispose();
//
// A failed step is disposed, logged and reported as MigrationFailedException with the
// version it started from; the stored version stays there. A derived tool supplies the
// detector and the steps.

#include <cstdint>
#include <memory>
#include <optional>

namespace Data {
class IStorageProvider;
}

namespace Data::User::Migration {

class IMigrationStep;
class IVersionSherlock;

class MigrationToolBase {
public:
    static constexpr const char* VersionKey = "com.tovera.data.user_data_version";

    virtual ~MigrationToolBase() = default;

    // The stored version, read once and then cached; empty when none is stored. Stored
    // text that is not an unsigned number throws FormatException naming the key.
    virtual std::optional<std::uint64_t> ActualVersion();
    virtual bool TryMigrateUserData();
    virtual void Dispose() {}

protected:
    explicit MigrationToolBase(IStorageProvider& storage);

    // Writes and flushes the version at once, and caches it.
    virtual void SetActualVersion(std::uint64_t version);
    // The version the data itself records, when it records one; it outranks the key.
    virtual std::optional<std::uint64_t> RecordedVersion() { return std::nullopt; }
    // Null when the tool has no way to determine a version.
    virtual std::unique_ptr<IVersionSherlock> GetVersionSherlock() = 0;
    // The step that starts from actualVersion, ready to execute; false when there is none.
    virtual bool TryFindNextStep(std::uint64_t actualVersion, IMigrationStep*& step) = 0;

    IStorageProvider& Storage() { return _storage; }

private:
    // mayFail: the version is also known without the key (worked out again, or recorded
    // with the data), so a key that cannot be written only costs a warning.
    void StoreVersion(std::uint64_t version, bool mayFail);

    IStorageProvider& _storage;
    std::optional<std::uint64_t> _actualVersion;
};

}  // namespace Data::User::Migration
