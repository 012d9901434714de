#include "data/migration/QuendaMigrationTool.h"

#include "data/migration/MigrationSteps.h"
#include "data/migration/QuendaVersionSherlock.h"
#include "data/migration/UserDataVersionTable.h"
#include "engine/core/Exceptions.h"

namespace Data::User::Migration {

namespace {

template <class T>
T& Required(T* value, const char* name) {
    if (!value) throw Engine::ArgumentNullException(name);
    return *value;
}

}  // namespace

QuendaMigrationTool::QuendaMigrationTool(DbProviders::DbProviderBase* userDbProvider, Game::Levels::ILevelProvider* levelProvider,
                                         const Game::Hints::HintConfigProvider& hintConfigProvider, IStorageProvider& storage)
    : MigrationToolBase(storage),
      _userDbProvider(Required(userDbProvider, "userDbProvider")),
      _levelProvider(Required(levelProvider, "levelProvider")),
      _hintConfigProvider(hintConfigProvider) {}

std::unique_ptr<Data::User::Migration::IVersionSherlock> QuendaMigrationTool::GetVersionSherlock() {
    return std::make_unique<QuendaVersionSherlock>(_userDbProvider, Storage());
}

std::optional<std::uint64_t> QuendaMigrationTool::RecordedVersion() { return UserDataVersionTable::Read(_userDbProvider); }

bool QuendaMigrationTool::TryFindNextStep(std::uint64_t actualVersion, Data::User::Migration::IMigrationStep*& step) {
    QuendaMigrationStepBase* found = MigrationSteps::Find(actualVersion);
    if (!found) {
        step = nullptr;
        return false;
    }
    found->Initialize(_userDbProvider, _levelProvider, _hintConfigProvider, Storage());
    step = found;
    return true;
}

}  // namespace Data::User::Migration
