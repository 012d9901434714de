#include "LevelDatabaseWriter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using Writer = Tools::LevelGen::LevelDatabaseWriter;
using Tools::LevelGen::LevelRow;
using Tools::LevelGen::LevelTable;
using Tools::LevelGen::WriteError;

namespace {

class LevelDatabaseWriter : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("quenda-levelgen-test-" + std::to_string(getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened
    // reads as an empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path _dir;
};

}  // namespace

TEST_F(LevelDatabaseWriter, WritesFieldDataAsCommaSeparatedIntegers) {
    EXPECT_EQ(Writer::FieldDataText({1, 12, 3}), "1,12,3");
    EXPECT_EQ(Writer::FieldDataText({7}), "7");
}

TEST_F(LevelDatabaseWriter, WritesOneTablePerDifficultyWithIdsFromOne) {
    const auto file = _dir / "levels.sqlite3";
    Writer::WriteDatabase(file, {LevelTable{"easy", {LevelRow{2, 1, {1, 2}}, LevelRow{1, 2, {2, 1}}}}, LevelTable{"expert", {}}});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT id, width, height, field_data FROM easy ORDER BY id", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 1);
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 2);
    EXPECT_EQ(sqlite3_column_int(stmt, 2), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)), "1,2");
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM expert", -1, &stmt, nullptr), SQLITE_OK);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_dir), {}), 1) << "a temporary file was left";
}

TEST_F(LevelDatabaseWriter, GzipUnpacksToTheSameBytes) {
    const auto source = _dir / "levels.sqlite3";
    Writer::WriteDatabase(source, {LevelTable{"easy", {LevelRow{1, 1, {1}}}}});
    const auto target = _dir / "levels.gz";
    Writer::WriteGzip(source, target);
    const std::string original = Read(source);
    std::string packed = Read(target);
    ASSERT_GT(packed.size(), 10u);
    // 1f 8b are the two bytes that open every gzip stream.
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
    // The spare 16 bytes let output longer than the original show up in total_out, which then sets
    // the length for the comparison.
    std::string unpacked(original.size() + 16, '\0');
    z_stream zs{};
    // Adding 16 to the window bits makes zlib accept the gzip format alone, so a bare zlib stream
    // would fail here.
    ASSERT_EQ(inflateInit2(&zs, 15 + 16), Z_OK);
    zs.next_in = reinterpret_cast<Bytef*>(packed.data());
    zs.avail_in = static_cast<uInt>(packed.size());
    zs.next_out = reinterpret_cast<Bytef*>(unpacked.data());
    zs.avail_out = static_cast<uInt>(unpacked.size());
    // Z_FINISH unpacks everything in one call, and Z_STREAM_END also confirms that the gzip
    // trailer's checksum and length matched.
    EXPECT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END);
    unpacked.resize(zs.total_out);
    inflateEnd(&zs);
    EXPECT_EQ(unpacked, original);
}

TEST_F(LevelDatabaseWriter, AFailedWriteLeavesTheOldFileInPlace) {
    const auto target = _dir / "levels.gz";
    { std::ofstream(target) << "good"; }
    EXPECT_THROW(Writer::WriteGzip(_dir / "missing.sqlite3", target), WriteError);
    EXPECT_EQ(Read(target), "good");

    // A table name SQLite refuses makes the database write fail half way.
    const auto database = _dir / "levels.sqlite3";
    { std::ofstream(database) << "old"; }
    EXPECT_THROW(Writer::WriteDatabase(database, {LevelTable{"easy", {}}, LevelTable{"easy", {}}}), WriteError);
    EXPECT_EQ(Read(database), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_dir), {}), 2) << "a temporary file was left";
}

TEST_F(LevelDatabaseWriter, ReportsAMissingOutputFolder) {
    try {
        Writer::CheckWritable(_dir / "nowhere");
        FAIL() << "a missing folder was accepted";
    } catch (const WriteError& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(Writer::CheckWritable(_dir));
}

TEST_F(LevelDatabaseWriter, OutputsThatCannotBothBeWrittenAreRefusedBeforeAnythingChanges) {
    const auto database = _dir / "levels.sqlite3";
    // A folder with a file's name is a target that no file can replace.
    std::filesystem::create_directories(_dir / "taken.gz");
    struct Case {
        const char* name;
        std::filesystem::path database;
        std::filesystem::path gzip;
        const char* said;
    };
    // The second case adds a "." to the path, so comparing the spelling alone would miss that both
    // names mean one file. In the fourth case the gzip path is usable, yet nothing may be written
    // there because the database path is not.
    const std::vector<Case> cases{
        {"the gzip is the database", database, database, "names the database itself"},
        {"the same file spelt otherwise", database, _dir / "." / "levels.sqlite3", "names the database itself"},
        {"the gzip is a folder", database, _dir / "taken.gz", "Is a directory"},
        {"the database is a folder", _dir / "taken.gz", _dir / "levels.gz", "Is a directory"},
        {"the gzip's folder is missing", database, _dir / "nowhere" / "levels.gz", "nowhere"},
    };
    { std::ofstream(database) << "old"; }
    for (const auto& c : cases) {
        try {
            Writer::WriteBoth(c.database, c.gzip, {LevelTable{"easy", {LevelRow{1, 1, {1}}}}});
            ADD_FAILURE() << c.name;
        } catch (const WriteError& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_EQ(Read(database), "old") << c.name;
        // After each refusal the folder holds just the old database and taken.gz.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_dir), {}), 2) << c.name << ": a file was left";
    }

    Writer::WriteBoth(database, _dir / "levels.gz", {LevelTable{"easy", {LevelRow{1, 1, {1}}}}});
    // Packing the finished database again must give identical bytes, so the packed output may not
    // depend on the target's name or the time.
    Writer::WriteGzip(database, _dir / "check.gz");
    EXPECT_EQ(Read(_dir / "levels.gz"), Read(_dir / "check.gz")) << "the gzip is of this very database";
    EXPECT_NE(Read(database), "old");
}
