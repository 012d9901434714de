#include "levels/db/DbProviderBase.h"

#include <exception>
#include <string>

#include "levels/db/SqliteTransaction.h"

namespace Data::DbProviders {

using Sqlite::SqliteCommand;
using Sqlite::SqliteConnection;
using Sqlite::SqliteTransaction;

DbProviderBase::DbProviderBase(std::unique_ptr<SqliteConnection> connection) : _con(std::move(connection)) {
    if (!_con) throw Engine::ArgumentNullException("connection");
}

DbProviderBase::~DbProviderBase() = default;

// A database in memory would be lost with its connection: it stays until the provider goes.
void DbProviderBase::Dispose() {
    if (!_inMemory) _con->Close();
}

std::unique_ptr<SqliteConnection> DbProviderBase::CreateConnectionFromPath(const std::filesystem::path& path, bool readOnly) {
    const std::string prefix = readOnly ? "Version=3;mode=ReadOnly;Uri=" : "Version=3;Uri=";
    return std::make_unique<SqliteConnection>(prefix + std::filesystem::absolute(path).string());
}

void DbProviderBase::Do(const Action& action) {
    if (!action) return;
    Run(action, false);
}

void DbProviderBase::DoTransaction(const Action& action) {
    if (!action) return;
    Run(action, true);
}

void DbProviderBase::Run(const Action& action, bool inTransaction) {
    if (_running) throw Engine::InvalidOperationException("A database operation is already running on this provider");
    _running = true;
    struct Finish {
        DbProviderBase& self;
        bool succeeded = false;
        // Runs after the command and the transaction are gone, also when the work threw.
        ~Finish() {
            if (!self._inMemory && (!self._keepOpen || !succeeded)) self._con->Close();
            self._running = false;
        }
    } finish{*this};

    if (!_con->IsOpen()) {
        _con->Open();
        if (!_onOpen.empty()) {
            SqliteCommand setup(*_con);
            setup.SetCommandText(_onOpen);
            setup.ExecuteNonQuery();
        }
    }
    if (!inTransaction) {
        {
            SqliteCommand command(*_con);
            action(command);
        }
        finish.succeeded = true;
        return;
    }

    {
        SqliteTransaction transaction(*_con);
        SqliteCommand command(*_con);
        try {
            action(command);
            transaction.Commit();
        } catch (...) {
            // The work's error is passed on, unless the rollback fails too: then that one.
            transaction.Rollback();
            throw;
        }
    }
    finish.succeeded = true;
}

void DbProviderBase::HoldInMemory(std::unique_ptr<SqliteConnection> open) {
    if (!open || !open->IsOpen()) throw Engine::ArgumentException("An in-memory database needs an open connection", "open");
    _con = std::move(open);
    _inMemory = true;
    _onOpen.clear();
}

void DbProviderBase::KeepOpenBetweenOperations(std::string onOpen) {
    _keepOpen = true;
    _onOpen = std::move(onOpen);
}

}  // namespace Data::DbProviders
