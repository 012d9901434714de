#pragma once

// The game's user-data migration: the steps of MigrationSteps over the user database,
// the level source and the hint settings, with QuendaVersionSherlock for data that
// carries no version. Start-up makes one, reads ActualVersion, calls TryMigrateUserData
// and disposes it; a MigrationFailedException is for start-up to show the player.
//
//     QuendaMigrationTool tool(&userDb, &levels, [&](GameDifficulty d) { ... });
//     tool.ActualVersion();
//     tool.TryMigrateUserData();
//     tool.Dispose();

#include "data/migration/MigrationHintSettings.h"
#include "data/migration/MigrationToolBase.h"

namespace Data::DbProviders {
class DbProviderBase;
}
namespace Game::Levels {
class ILevelProvider;
}

namespace Data::User::Migration {

class QuendaMigrationTool final : public Tovera::Data::Migration::MigrationToolBase {
public:
    // ArgumentNullException naming "userDbProvider" or "levelProvider" for a null one.
    // The providers must outlive the tool; the versions live in the shared key-value storage.
    QuendaMigrationTool(DbProviders::DbProviderBase* userDbProvider, Game::Levels::ILevelProvider* levelProvider,
                        HintSettingsLookup hintSettings);

protected:
    std::unique_ptr<Tovera::Data::Migration::IVersionSherlock> GetVersionSherlock() override;
    bool TryFindNextStep(std::uint64_t actualVersion, Tovera::Data::Migration::IMigrationStep*& step) override;

private:
    DbProviders::DbProviderBase& _userDbProvider;
    Game::Levels::ILevelProvider& _levelProvider;
    HintSettingsLookup _hintSettings;
};

}  // namespace Data::User::Migration
