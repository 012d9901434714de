#pragma once

// The base of the game's upgrade steps: it holds the user database, the level source, the
// hint settings per difficulty and the preference storage that Initialize hands in. Disposing a step closes the user
// database's connection (the next database operation opens it again).
//
// Every step is safe to run again over its own result (a game killed after a step's
// commit and before the preference key moved on would otherwise fail at every start on a
// column that is already there): a step looks at what is there before it alters it, and
// commits its changes together with the record of the version it reached.

#include <functional>

#include "data/migration/IMigrationStep.h"

namespace Data {
class IStorageProvider;
}
namespace Data::DbProviders {
class DbProviderBase;
}
namespace Data::Sqlite {
class SqliteCommand;
}
namespace Game::Levels {
class ILevelProvider;
}
namespace Game::Hints {
class HintConfigProvider;
}

namespace Data::User::Migration {

class QuendaMigrationStepBase : public Data::User::Migration::IMigrationStep {
public:
    // All four must outlive the step's use.
    virtual void Initialize(DbProviders::DbProviderBase& userDbProvider, Game::Levels::ILevelProvider& levelProvider,
                            const Game::Hints::HintConfigProvider& hintConfigProvider, IStorageProvider& storage);
    void Dispose() override;

protected:
    // InvalidOperationException when the step was not initialised.
    DbProviders::DbProviderBase& UserDb() const;
    Game::Levels::ILevelProvider& Levels() const;
    const Game::Hints::HintConfigProvider& HintConfigs() const;
    IStorageProvider& Storage() const;
    // Runs work on the user database in one transaction that also records NewVersion()
    // in the database (UserDataVersionTable). An empty work records the version alone.
    void Commit(const std::function<void(Sqlite::SqliteCommand&)>& work) const;
    // Whether the table has the column (false when there is no such table).
    static bool HasColumn(Sqlite::SqliteCommand& command, const char* table, const char* column);

private:
    DbProviders::DbProviderBase* _userDbProvider = nullptr;
    Game::Levels::ILevelProvider* _levelProvider = nullptr;
    const Game::Hints::HintConfigProvider* _hintConfigProvider = nullptr;
    IStorageProvider* _storage = nullptr;
};

}  // namespace Data::User::Migration
