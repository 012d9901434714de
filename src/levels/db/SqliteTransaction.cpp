/*
 * Sends BEGIN, COMMIT and ROLLBACK over a borrowed connection, which must outlive the transaction.
 * _active records whether an end is still owed, and the destructor acts on it.
 */
#include "levels/db/SqliteTransaction.h"

#include <sqlite3.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "levels/db/SqliteConnection.h"
#include "levels/db/SqliteException.h"

namespace Data::Sqlite {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : _connection(connection) {
    Execute(connection.ReadOnly() ? "BEGIN" : "BEGIN IMMEDIATE", "Cannot begin a transaction");
    // If BEGIN throws, the constructor never completes, so no destructor runs and no stray
    // ROLLBACK is sent.
    _active = true;
}

SqliteTransaction::~SqliteTransaction() {
    if (!_active || !_connection.IsOpen()) return;
    // The result is ignored because a destructor must not throw.
    sqlite3_exec(_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Execute(const char* sql, const char* doing) {
    sqlite3* db = _connection.Handle();
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw SqliteException(std::string(doing) + ": " + sqlite3_errmsg(db), rc);
}

void SqliteTransaction::Commit() {
    if (!_active) throw Engine::InvalidOperationException("The transaction has already ended");
    Execute("COMMIT", "Cannot commit the transaction");
    // Reached only when COMMIT succeeded; after a failure the destructor can still roll back.
    _active = false;
}

void SqliteTransaction::Rollback() {
    if (!_active) throw Engine::InvalidOperationException("The transaction has already ended");
    // Cleared first, so a failing ROLLBACK is not tried again on destruction.
    _active = false;
    // SQLite may already have rolled back by itself (after a disk-full error, say); then
    // there is nothing left to undo, which is not a failure.
    if (sqlite3_get_autocommit(_connection.Handle())) return;
    Execute("ROLLBACK", "Cannot roll the transaction back");
}

}  // namespace Data::Sqlite
