#pragma once

// The base of the game's upgrade steps: it holds the user database, the level source and
// the hint settings per difficulty that Initialize hands in. Disposing a step closes the user
// database's connection (the next database operation opens it again).

#include "data/migration/IMigrationStep.h"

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

class QuendaMigrationStepBase : public Tovera::Data::Migration::IMigrationStep {
public:
    // All three must outlive the step's use.
    virtual void Initialize(DbProviders::DbProviderBase& userDbProvider, Game::Levels::ILevelProvider& levelProvider,
                            const Game::Hints::HintConfigProvider& hintConfigProvider);
    void Dispose() override;

protected:
    // InvalidOperationException when the step was not initialised.
    DbProviders::DbProviderBase& UserDb() const;
    Game::Levels::ILevelProvider& Levels() const;
    const Game::Hints::HintConfigProvider& HintConfigs() const;
    // Runs a packaged SQL script ("sql/...") on the user database in one transaction.
    void RunScript(const char* resource) const;

private:
    DbProviders::DbProviderBase* _userDbProvider = nullptr;
    Game::Levels::ILevelProvider* _levelProvider = nullptr;
    const Game::Hints::HintConfigProvider* _hintConfigProvider = nullptr;
};

}  // namespace Data::User::Migration
