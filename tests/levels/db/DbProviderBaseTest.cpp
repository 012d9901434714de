#include "levels/db/DbProviderBase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "levels/db/SqliteException.h"
#include "levels/db/TempFolder.h"

using Data::DbProviders::DbProviderBase;
using Data::Sqlite::SqliteCommand;
using Data::Sqlite::SqliteException;

namespace {

// The smallest concrete provider: read and write on a file made by the test.
class FileDbProvider : public DbProviderBase {
public:
    explicit FileDbProvider(const std::filesystem::path& path) : DbProviderBase(CreateConnectionFromPath(path, false)) {}
};

class DbProviderBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opening does not create a database, so the file must exist first. SQLite accepts a file
        // of zero length as an empty database.
        std::ofstream(folder.File("t.sqlite3"));
        provider = std::make_unique<FileDbProvider>(folder.File("t.sqlite3"));
        provider->Do([](SqliteCommand& command) {
            command.SetCommandText("CREATE TABLE t (x INTEGER NOT NULL)");
            command.ExecuteNonQuery();
        });
    }

    static void Insert(SqliteCommand& command, int x) {
        command.SetCommandText("INSERT INTO t (x) VALUES (@x)");
        // Adding a name again replaces its earlier value, so one command can be passed here
        // repeatedly.
        command.AddParameter("@x", x);
        command.ExecuteNonQuery();
    }

    // Runs as an operation of its own, so it must not be called from inside other work on this
    // provider, where it would be refused as nested.
    int Rows() {
        return provider->Do<int>([](SqliteCommand& command) {
            command.SetCommandText("SELECT COUNT(*) FROM t");
            return static_cast<int>(command.ExecuteScalar().AsInt64());
        });
    }

    // Declared before the provider and so destroyed after it, when the connection no longer needs
    // the file.
    TempFolder folder;
    std::unique_ptr<FileDbProvider> provider;
};

}  // namespace

TEST_F(DbProviderBaseTest, EveryOperationLeavesTheConnectionClosedAlsoWhenTheWorkThrows) {
    provider->Do([&](SqliteCommand&) { EXPECT_TRUE(provider->Connection().IsOpen()); });
    EXPECT_FALSE(provider->Connection().IsOpen());
    EXPECT_THROW(provider->Do([](SqliteCommand&) { throw std::runtime_error("work failed"); }), std::runtime_error);
    EXPECT_FALSE(provider->Connection().IsOpen());
    EXPECT_THROW(provider->DoTransaction([](SqliteCommand&) { throw std::runtime_error("work failed"); }), std::runtime_error);
    EXPECT_FALSE(provider->Connection().IsOpen());
    EXPECT_EQ(provider->Do<int>([](SqliteCommand&) { return 5; }), 5);
}

TEST_F(DbProviderBaseTest, AFailingTransactionLeavesNoRowBehind) {
    EXPECT_THROW(provider->DoTransaction([](SqliteCommand& command) {
        Insert(command, 1);
        command.SetCommandText("INSERT INTO t (x) VALUES (NULL)");  // violates NOT NULL
        command.ExecuteNonQuery();
    }),
                 SqliteException);
    EXPECT_EQ(Rows(), 0);

    // The first case fails inside SQLite, this one in the caller's own code after a good insert;
    // both must roll back. The return type is spelled out because it would otherwise be deduced as
    // void.
    EXPECT_THROW(provider->DoTransaction<int>([](SqliteCommand& command) -> int {
        Insert(command, 2);
        throw Engine::InvalidOperationException("later step failed");
    }),
                 Engine::InvalidOperationException);
    EXPECT_EQ(Rows(), 0);

    // Would fail if one of the earlier transactions were still open on the connection.
    provider->DoTransaction([](SqliteCommand& command) { Insert(command, 3); });
    EXPECT_EQ(Rows(), 1);
}

TEST_F(DbProviderBaseTest, WorkOutsideATransactionKeepsWhatRanBeforeTheError) {
    EXPECT_THROW(provider->Do([](SqliteCommand& command) {
        // Without a transaction SQLite commits each statement by itself, so this row is stored
        // before the exception is thrown.
        Insert(command, 1);
        throw std::runtime_error("work failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(Rows(), 1);
}

TEST(DbProviderBase, EmptyWorkIsRefusedOrIgnoredBeforeTheConnectionIsTouched) {
    TempFolder folder;
    // The file does not exist: touching the connection would fail with a SQLite error.
    FileDbProvider provider(folder.File("missing.sqlite3"));
    // An empty function that should return a value is an error, as there is no result to give
    // back. An empty action is skipped.
    const DbProviderBase::Func<int> none;
    for (const bool transactional : {false, true}) {
        try {
            transactional ? provider.DoTransaction<int>(none) : provider.Do<int>(none);
            FAIL() << "expected an error";
        } catch (const Engine::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "func");
        }
    }
    EXPECT_NO_THROW(provider.Do(DbProviderBase::Action{}));
    EXPECT_NO_THROW(provider.DoTransaction(DbProviderBase::Action{}));
    // Proves the premise: real work on the missing file does fail in SQLite.
    EXPECT_THROW(provider.Do([](SqliteCommand&) {}), SqliteException);
}

TEST_F(DbProviderBaseTest, ANestedOperationIsRefusedAndTheOuterOneStillCommits) {
    provider->DoTransaction([&](SqliteCommand& command) {
        Insert(command, 1);
        // The refusal is caught inside the outer work, so the transaction never sees an exception
        // and commits both rows.
        EXPECT_THROW(provider->Do([](SqliteCommand&) {}), Engine::InvalidOperationException);
        Insert(command, 2);
    });
    EXPECT_EQ(Rows(), 2);
}

TEST_F(DbProviderBaseTest, DisposeClosesAndTheNextOperationOpensAgain) {
    provider->Dispose();
    EXPECT_EQ(Rows(), 0);
}

TEST_F(DbProviderBaseTest, TwoProcessesWritingTheSameFileWaitForEachOtherInsteadOfFailing) {
    // Two providers on one file stand for two running games; each thread writes through
    // its own connection, so SQLite's file locks and the busy timeout do the queuing.
    constexpr int PerWriter = 150;
    // Counted from both threads, hence atomic.
    std::atomic<int> failures{0};
    auto writer = [&](int base) {
        FileDbProvider own(folder.File("t.sqlite3"));
        for (int i = 0; i < PerWriter; ++i) {
            try {
                own.DoTransaction([&](SqliteCommand& command) {
                    // Reading before writing is the hard case. Two transactions that both hold
                    // read locks cannot both move on to writing, and SQLite then reports busy
                    // without waiting.
                    command.SetCommandText("SELECT COUNT(*) FROM t");
                    command.ExecuteScalar();
                    Insert(command, base + i);
                });
            } catch (const std::exception&) {
                // Caught here because an exception leaving a thread function would end the whole
                // process.
                ++failures;
            }
        }
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1000);
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Rows(), 2 * PerWriter);
}
