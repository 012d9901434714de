#pragma once

// The game's user-data migration: the steps of MigrationSteps over the user database,
// the level source and the hint settings per difficulty, with QuendaVersionSherlock for data that
// carries no version. The version each step reaches is recorded in the user database in
// the step's own transaction (UserDataVersionTable), and that record outranks the
// preference key. Start-up makes one, reads ActualVersion, calls TryMigrateUserData
// and disposes it; a MigrationFailedException is for start-up to show the player.
//
//     QuendaMigrationTool tool(&userDb, &levels, hintConfigProvider, storage);
//     tool.ActualVersion();
//     tool.TryMigrateUserData();
//     tool.Dispose();

#include <cstdint>
#include <memory>
#include <optional>

#include "data/migration/MigrationToolBase.h"

namespace Data::DbProviders {
class DbProviderBase;
}
namespace Game::Levels {
class ILevelProvider;
}
namespace Game::Hints {
class HintConfigProvider;
}

namespace Data::User::Migration {

class QuendaMigrationTool final : public Data::User::Migration::MigrationToolBase {
public:
    // ArgumentNullException naming "userDbProvider" or "levelProvider" for a null one.
    // All four must outlive the tool; the versions live in the preference storage.
    QuendaMigrationTool(DbProviders::DbProviderBase* userDbProvider, Game::Levels::ILevelProvider* levelProvider,
                        const Game::Hints::HintConfigProvider& hintConfigProvider, IStorageProvider& storage);

protected:
    std::unique_ptr<Data::User::Migration::IVersionSherlock> GetVersionSherlock() override;
    bool TryFindNextStep(std::uint64_t actualVersion, Data::User::Migration::IMigrationStep*& step) override;
    std::optional<std::uint64_t> RecordedVersion() override;

private:
    DbProviders::DbProviderBase& _userDbProvider;
    Game::Levels::ILevelProvider& _levelProvider;
    const Game::Hints::HintConfigProvider& _hintConfigProvider;
};

}  // namespace Data::User::Migration
