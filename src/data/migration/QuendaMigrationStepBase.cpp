#include "data/migration/QuendaMigrationStepBase.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "levels/db/DbProviderBase.h"

namespace Data::User::Migration {

void QuendaMigrationStepBase::Initialize(DbProviders::DbProviderBase& userDbProvider,
                                         Game::Levels::ILevelProvider& levelProvider, HintSettingsLookup hintSettings) {
    _userDbProvider = &userDbProvider;
    _levelProvider = &levelProvider;
    _hintSettings = std::move(hintSettings);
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

}  // namespace Data::User::Migration
