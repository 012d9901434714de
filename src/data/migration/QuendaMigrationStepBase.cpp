#include "data/migration/QuendaMigrationStepBase.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

void QuendaMigrationStepBase::Initialize(DbProviders::DbProviderBase& userDbProvider, Game::Levels::ILevelProvider& levelProvider,
                                         const Game::Hints::HintConfigProvider& hintConfigProvider) {
    _userDbProvider = &userDbProvider;
    _levelProvider = &levelProvider;
    _hintConfigProvider = &hintConfigProvider;
}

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

void QuendaMigrationStepBase::RunScript(const char* resource) const {
    UserDb().DoTransaction([resource](Sqlite::SqliteCommand& command) {
        command.SetCommandText(std::string(Engine::Resources::LoadText(resource)));
        command.ExecuteNonQuery();
    });
}

}  // namespace Data::User::Migration
