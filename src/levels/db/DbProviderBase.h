#pragma once

// Access to one SQLite file, one unit of work at a time. Every operation opens the
// connection, hands the work a fresh command, and closes the connection again, whether
// the work succeeded or threw; the transactional forms commit when the work returns and
// roll back (then rethrow) when it or the commit fails, so a failed operation leaves the
// file as it was.
//
//     int count = provider.Do<int>([](Data::Sqlite::SqliteCommand& command) {
//         command.SetCommandText("SELECT COUNT(*) FROM progress");
//         return static_cast<int>(command.ExecuteScalar().AsInt64());
//     });
//
// The work must not keep the command, nor start another operation on the same provider
// (that would close the connection under it): such a nested call is refused with an
// InvalidOperationException. LevelsDbProvider and UserDbProvider make the two files; the
// user database keeps its connection open (KeepOpenBetweenOperations), since it saves
// every second.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "levels/db/SqliteCommand.h"
#include "levels/db/SqliteConnection.h"

namespace Data::DbProviders {

class DbProviderBase {
public:
    using Action = std::function<void(Sqlite::SqliteCommand&)>;
    template <class T>
    using Func = std::function<T(Sqlite::SqliteCommand&)>;

    virtual ~DbProviderBase();

    DbProviderBase(const DbProviderBase&) = delete;
    DbProviderBase& operator=(const DbProviderBase&) = delete;

    // Closes the connection; a later operation opens it again. A database in memory stays
    // open until the provider is destroyed.
    virtual void Dispose();

    // Runs the work without a transaction. An empty action does nothing.
    virtual void Do(const Action& action);
    // Runs the work without a transaction and returns its result. An empty function is an
    // ArgumentNullException naming "func", raised before the connection is touched.
    template <class T>
    T Do(const Func<T>& func) {
        if (!func) throw Engine::ArgumentNullException("func");
        std::optional<T> result;
        Do([&](Sqlite::SqliteCommand& command) { result.emplace(func(command)); });
        return std::move(*result);
    }

    // Runs the work inside a transaction. An empty action does nothing.
    virtual void DoTransaction(const Action& action);
    template <class T>
    T DoTransaction(const Func<T>& func) {
        if (!func) throw Engine::ArgumentNullException("func");
        std::optional<T> result;
        DoTransaction([&](Sqlite::SqliteCommand& command) { result.emplace(func(command)); });
        return std::move(*result);
    }

    // A connection to the file at path (made absolute), read only or read and write.
    static std::unique_ptr<Sqlite::SqliteConnection> CreateConnectionFromPath(const std::filesystem::path& path, bool readOnly);

    const Sqlite::SqliteConnection& Connection() const noexcept { return *_con; }
    // True when the database lives only in memory (HoldInMemory): nothing reaches a file.
    bool InMemory() const noexcept { return _inMemory; }

protected:
    explicit DbProviderBase(std::unique_ptr<Sqlite::SqliteConnection> connection);

    // From now on the connection stays open after an operation that succeeded (one that
    // failed still closes it, so the next starts afresh); onOpen runs each time it opens.
    void KeepOpenBetweenOperations(std::string onOpen);
    // From now on the operations run on open, a connection to a database in memory that
    // lives as long as it stays open: it stays open until this provider is destroyed.
    void HoldInMemory(std::unique_ptr<Sqlite::SqliteConnection> open);

private:
    void Run(const Action& action, bool inTransaction);

    std::unique_ptr<Sqlite::SqliteConnection> _con;
    bool _running = false;
    bool _keepOpen = false;
    bool _inMemory = false;
    std::string _onOpen;
};

}  // namespace Data::DbProviders
