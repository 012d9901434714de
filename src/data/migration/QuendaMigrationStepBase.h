#pragma once

// The base of the game's upgrade steps: it holds the user database, the level source and
// the hint settings that Initialize hands in. Disposing a step closes the user
// database's connection (the next database operation opens it again).

#include "data/migration/IMigrationStep.h"
#include "data/migration/MigrationHintSettings.h"

namespace Data::DbProviders {
class DbProviderBase;
}
namespace Game::Levels {
class ILevelProvider;
}

namespace Data::User::Migration {

class QuendaMigrationStepBase : public Tovera::Data::Migration::IMigrationStep {
public:
    // All three must outlive the step's use.
    virtual void Initialize(DbProviders::DbProviderBase& userDbProvider, Game::Levels::ILevelProvider& levelProvider,
                            HintSettingsLookup hintSettings);
    void Dispose() override;

protected:
    // InvalidOperationException when the step was not initialised.
    DbProviders::DbProviderBase& UserDb() const;
    Game::Levels::ILevelProvider& Levels() const;
    const HintSettingsLookup& HintSettings() const { return _hintSettings; }

private:
    DbProviders::DbProviderBase* _userDbProvider = nullptr;
    Game::Levels::ILevelProvider* _levelProvider = nullptr;
    HintSettingsLookup _hintSettings;
};

}  // namespace Data::User::Migration
