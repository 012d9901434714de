/*
 * Runs the SQLite wrapper against a real temporary file and checks parameters, scripts, readers,
 * typed getters and connection strings. A command takes its SQL text, then its parameters, and is
 * executed as a non-query, a scalar or a reader. A reader stands before the first row until Read
 * returns true, and its getters refuse a value that does not fit the requested type. Errors from
 * SQLite arrive as SqliteException, while wrong use of the wrapper gives the engine's own
 * exception types.
 */
#include "levels/db/SqliteCommand.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Exceptions.h"
#include "levels/db/SqliteConnection.h"
#include "levels/db/SqliteException.h"
#include "levels/db/TempFolder.h"

using namespace Data::Sqlite;

namespace {

class SqliteCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The connection does not create its file, and an empty one is a valid empty database to
        // SQLite.
        std::ofstream(folder.File("t.sqlite3"));
        connection = std::make_unique<SqliteConnection>("Version=3;Uri=" + folder.File("t.sqlite3").string());
        connection->Open();
        Run("CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB)");
    }

    // Returns the number of rows changed, summed over the statements of a script.
    int Run(const std::string& sql) {
        SqliteCommand command(*connection);
        command.SetCommandText(sql);
        return command.ExecuteNonQuery();
    }

    // Declared first, so the connection is closed before the folder object goes away.
    TempFolder folder;
    std::unique_ptr<SqliteConnection> connection;
};

}  // namespace

TEST_F(SqliteCommandTest, NamedParametersRoundTripEveryKind) {
    SqliteCommand insert(*connection);
    insert.SetCommandText("INSERT INTO t (i, r, s, b) VALUES (@i, @r, @s, @b)");
    const std::vector<std::uint8_t> blob{0, 1, 2, 255};
    // 2 to the power of 40 does not fit 32 bits, so a narrowing step on the way would show. 2.5 is
    // exact in binary and can be compared with equality.
    insert.AddParameter("@i", std::int64_t{1} << 40);
    insert.AddParameter("@r", 2.5f);
    // The quote and the SQL inside come back as plain text because the value is bound and never
    // pasted into the statement.
    insert.AddParameter("@s", "it's; DROP TABLE t; --");
    insert.AddParameter("@b", SqliteValue::BlobView(blob));
    EXPECT_EQ(insert.ExecuteNonQuery(), 1);

    SqliteCommand select(*connection);
    select.SetCommandText("SELECT i, r, s, b FROM t");
    auto reader = select.ExecuteReader();
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetInt64(0), std::int64_t{1} << 40);
    EXPECT_EQ(reader.GetFloat(1), 2.5f);
    EXPECT_EQ(reader.GetString(2), "it's; DROP TABLE t; --");
    EXPECT_EQ(reader.GetAllBytes(3), blob);
    EXPECT_FALSE(reader.Read());
    // Reading past the end stays false and does not start the query over.
    EXPECT_FALSE(reader.Read());
}

TEST_F(SqliteCommandTest, ParameterNamesMatchWithOrWithoutPrefixAndReplaceEarlierValues) {
    SqliteCommand insert(*connection);
    insert.SetCommandText("INSERT INTO t (i) VALUES (@i)");
    insert.AddParameter("i", 1);
    // The second value replaces the first under the same name, which leaves one parameter holding
    // 7.
    insert.AddParameter("i", 7);
    EXPECT_EQ(insert.ParameterCount(), 1u);
    insert.ExecuteNonQuery();

    SqliteCommand select(*connection);
    select.SetCommandText("SELECT i FROM t");
    EXPECT_EQ(select.ExecuteScalar().AsInt64(), 7);
}

TEST_F(SqliteCommandTest, AMissingParameterIsNamedAndNothingRuns) {
    SqliteCommand insert(*connection);
    insert.SetCommandText("INSERT INTO t (i, s) VALUES (@i, @s)");
    // SQLite treats an unbound parameter as NULL and the column would accept it, so the command
    // itself has to notice the gap before running.
    insert.AddParameter("@i", 1);
    try {
        insert.ExecuteNonQuery();
        FAIL() << "expected an error";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("@s"), std::string::npos) << e.what();
    }
    SqliteCommand count(*connection);
    count.SetCommandText("SELECT COUNT(*) FROM t");
    EXPECT_EQ(count.ExecuteScalar().AsInt64(), 0);
}

TEST_F(SqliteCommandTest, NonQueryRunsEveryStatementOfAScriptInOrder) {
    // The second statement needs the table the first one makes.
    EXPECT_EQ(Run("CREATE TABLE u (x); INSERT INTO u VALUES (1); INSERT INTO u VALUES (2); -- done\n"), 2);
    SqliteCommand sum(*connection);
    sum.SetCommandText("SELECT SUM(x) FROM u");
    EXPECT_EQ(sum.ExecuteScalar().AsInt64(), 3);
}

TEST_F(SqliteCommandTest, ErrorsSurfaceAsSqliteExceptions) {
    SqliteCommand command(*connection);
    command.SetCommandText("SELECT nothing FROM nowhere");
    EXPECT_THROW(command.Prepare(), SqliteException);
    command.SetCommandText("SELECT 1; SELECT 2");
    // A reader belongs to one statement, so a script of two queries is refused.
    EXPECT_THROW(command.ExecuteReader(), Engine::InvalidOperationException);
    EXPECT_THROW(Run("INSERT INTO t VALUES (1, 2, 3, 4); INSERT INTO missing VALUES (1)"), SqliteException);
}

TEST_F(SqliteCommandTest, AReaderKeepsReadingAfterTheCommandMovesOn) {
    Run("INSERT INTO t (i) VALUES (1); INSERT INTO t (i) VALUES (2)");
    SqliteCommand command(*connection);
    command.SetCommandText("SELECT i FROM t ORDER BY i");
    auto reader = command.ExecuteReader();
    ASSERT_TRUE(reader.Read());
    // The open reader must hold its own statement: new text and another execution on the command
    // leave its position at row 1 untouched.
    command.SetCommandText("SELECT COUNT(*) FROM t");
    EXPECT_EQ(command.ExecuteScalar().AsInt64(), 2);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.GetInt32(0), 2);
    EXPECT_FALSE(reader.Read());
}

TEST_F(SqliteCommandTest, ScalarOfNoRowsIsNull) {
    SqliteCommand command(*connection);
    command.SetCommandText("SELECT i FROM t");
    // A null value tells a query without rows apart from one that returned zero.
    EXPECT_TRUE(command.ExecuteScalar().IsNull());
}

TEST_F(SqliteCommandTest, TypedGettersRefuseValuesOfAnotherKind) {
    Run("INSERT INTO t (i, r, s) VALUES (NULL, 1e300, 'x')");
    Run("INSERT INTO t (i) VALUES (4294967296)");
    SqliteCommand select(*connection);
    select.SetCommandText("SELECT i, r, s FROM t");
    auto reader = select.ExecuteReader();
    ASSERT_TRUE(reader.Read());
    EXPECT_TRUE(reader.IsDBNull(0));
    // NULL is never turned into 0 or an empty text; callers have to ask IsDBNull first.
    EXPECT_THROW(reader.GetInt32(0), Engine::FormatException);
    EXPECT_THROW(reader.GetString(0), Engine::FormatException);
    // The column is numeric, so the kind is accepted, but 1e300 is far beyond 64 bits and counts
    // as an overflow.
    EXPECT_THROW(reader.GetInt64(1), Engine::OverflowException);
    EXPECT_THROW(reader.GetDouble(2), Engine::FormatException);
    EXPECT_THROW(reader.GetInt32(3), Engine::IndexOutOfRangeException);
    ASSERT_TRUE(reader.Read());
    // 4294967296 is 2 to the power of 32, too large for 32 bits but readable as a 64-bit value.
    EXPECT_THROW(reader.GetInt32(0), Engine::OverflowException);
    EXPECT_EQ(reader.GetInt64(0), 4294967296LL);
}

TEST_F(SqliteCommandTest, GetAllBytesReadsBlobsOfEverySizeAcrossChunks) {
    // Covers the empty blob and the sizes just below, at and just above 256, where a chunked read
    // could lose or repeat a byte.
    for (const std::size_t size : {0u, 1u, 255u, 256u, 257u, 4052u}) {
        std::vector<std::uint8_t> blob(size);
        for (std::size_t i = 0; i < size; ++i) blob[i] = static_cast<std::uint8_t>(i * 7 + 3);
        Run("DELETE FROM t");
        SqliteCommand insert(*connection);
        insert.SetCommandText("INSERT INTO t (b) VALUES (@b)");
        insert.AddParameter("@b", SqliteValue::Blob(blob));
        insert.ExecuteNonQuery();

        SqliteCommand select(*connection);
        select.SetCommandText("SELECT b FROM t");
        auto reader = select.ExecuteReader();
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.GetBytesLength(0), static_cast<std::int64_t>(size));
        // This form appends, so the byte already in the vector must stay in front of the blob.
        std::vector<std::uint8_t> appended{42};
        reader.GetAllBytes(0, appended);
        // Must hold before the comparison below, which reads size bytes after the first one
        // without checking the end.
        ASSERT_EQ(appended.size(), size + 1) << size;
        EXPECT_EQ(appended[0], 42);
        EXPECT_TRUE(std::equal(blob.begin(), blob.end(), appended.begin() + 1)) << size;
    }
}

TEST(SqliteConnection, ParsesTheConnectionString) {
    // Uri takes the rest of the string, semicolons included, so it has to come last. Constructing
    // a connection opens nothing, and these paths need not exist.
    const SqliteConnection readWrite("Version=3;Uri=/tmp/a;b.sqlite3");
    EXPECT_FALSE(readWrite.ReadOnly());
    EXPECT_EQ(readWrite.Path(), "/tmp/a;b.sqlite3");
    const SqliteConnection readOnly("Version=3;mode=ReadOnly;Uri=/tmp/c.sqlite3");
    EXPECT_TRUE(readOnly.ReadOnly());
    EXPECT_EQ(readOnly.Path(), "/tmp/c.sqlite3");

    // In turn: no Uri, an empty Uri, an unsupported version and an unknown key.
    for (const char* bad : {"Version=3", "Version=3;Uri=", "Version=2;Uri=/x", "Colour=red;Uri=/x"})
        EXPECT_THROW(SqliteConnection{bad}, Engine::ArgumentException) << bad;
}

TEST(SqliteConnection, OpeningNeverCreatesTheFile) {
    TempFolder folder;
    SqliteConnection connection("Version=3;Uri=" + folder.File("missing.sqlite3").string());
    // SQLite creates missing files by default, so the wrapper has to open without that option. A
    // failed open leaves the connection closed.
    EXPECT_THROW(connection.Open(), SqliteException);
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.sqlite3")));
}
