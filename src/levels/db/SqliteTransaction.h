#pragma once

// A transaction on an open connection: begun by the constructor, ended by Commit or
// Rollback. A transaction still open when destroyed is rolled back, so an error thrown
// between begin and commit never leaves half a change behind.
//
//     SqliteTransaction transaction(connection);
//     ... run commands ...
//     transaction.Commit();
//
// A read-write connection begins with BEGIN IMMEDIATE: the write lock is taken up front,
// inside the busy timeout, so two running games queue for the file instead of one failing
// midway when it upgrades a read lock to a write lock.

namespace Data::Sqlite {

class SqliteConnection;

class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();

    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // SqliteException when the commit fails; the transaction is then still open and
    // should be rolled back. InvalidOperationException when already ended.
    void Commit();
    // Undoes every change since the begin. InvalidOperationException when already ended.
    void Rollback();
    bool IsActive() const noexcept { return _active; }

private:
    void Execute(const char* sql, const char* doing);

    SqliteConnection& _connection;
    bool _active = false;
};

}  // namespace Data::Sqlite
