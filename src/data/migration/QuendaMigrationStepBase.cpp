#include "data/migration/QuendaMigrationStepBase.h"

#include <string>

#include "data/migration/UserDataVersionTable.h"
#include "engine/core/Exceptions.h"
#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

void QuendaMigrationStepBase::Initialize(DbProviders::DbProviderBase& userDbProvider, Game::Levels::ILevelProvider& levelProvider,
                                         const Game::Hints::HintConfigProvider& hintConfigProvider, IStorageProvider& storage) {
    _userDbProvider = &userDbProvider;
    _levelProvider = &levelProvider;
    _hintConfigProvider = &hintConfigProvider;
    _storage = &storage;
}

// The pointers stay set and the database object is not deleted, as the step does not own it.
void QuendaMigrationStepBase::Dispose() {
    if (_userDbProvider) _userDbProvider->Dispose();
}

DbProviders::DbProviderBase& QuendaMigrationStepBase::UserDb() const {
    if (!_userDbProvider) throw Engine::InvalidOperationException("Initialize the migration step before executing it");
    return *_userDbProvider;
}

Game::Levels::ILevelProvider& QuendaMigrationStepBase::Levels() const {
    if (!_levelProvider) throw Engine::InvalidOperationException("Initialize the migration step before executing it");
    return *_levelProvider;
}

const Game::Hints::HintConfigProvider& QuendaMigrationStepBase::HintConfigs() const {
    if (!_hintConfigProvider) throw Engine::InvalidOperationException("Initialize the migration step before executing it");
    return *_hintConfigProvider;
}

IStorageProvider& QuendaMigrationStepBase::Storage() const {
    if (!_storage) throw Engine::InvalidOperationException("Initialize the migration step before executing it");
    return *_storage;
}

void QuendaMigrationStepBase::Commit(const std::function<void(Sqlite::SqliteCommand&)>& work) const {
    UserDb().DoTransaction([&](Sqlite::SqliteCommand& command) {
        if (work) work(command);
        UserDataVersionTable::Write(command, NewVersion());
    });
}

bool QuendaMigrationStepBase::HasColumn(Sqlite::SqliteCommand& command, const char* table, const char* column) {
    command.ClearParameters();
    command.SetCommandText("SELECT COUNT(*) FROM pragma_table_info(@table) WHERE name=@column");
    command.AddParameter("@table", table);
    command.AddParameter("@column", column);
    const bool found = command.ExecuteScalar().AsInt64() > 0;
    command.ClearParameters();
    return found;
}

}  // namespace Data::User::Migration
