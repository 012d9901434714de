#include "levels/db/LevelsDbProvider.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <fstream>
#include <iterator>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/support/FileText.h"
#include "engine/support/TinyDisk.h"
#include "levels/db/LevelsPackage.h"
#include "levels/db/SqliteException.h"
#include "levels/db/TempFolder.h"

using Data::DbProviders::LevelsDbProvider;
using Data::Sqlite::SqliteCommand;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using Tests::FolderEntries;

class LevelsDbProviderTest : public ::testing::Test {
protected:
    // Source databases are built in scratch, so a listing of data shows just what the provider
    // left there.
    void SetUp() override {
        fs::create_directories(data.Path());
        package = LevelsPackage(scratch.Path(), 4);
        // The unpacked file has to match these bytes exactly.
        unpackedBytes = Data::DbProviders::Gzip::Decompress(package);
    }

    LevelsDbProvider::PackageLoader CountingLoader(std::vector<std::uint8_t> bytes) {
        // The closure owns the bytes and returns a view into them, so the span is valid only while
        // that loader object lives. The count shows whether the package was asked for at all.
        return [this, bytes = std::move(bytes)] {
            ++loads;
            return std::span<const std::uint8_t>(bytes);
        };
    }

    fs::path Target() const { return data.File("levels.sqlite3"); }

    TempFolder scratch;
    TempFolder data;
    std::vector<std::uint8_t> package;
    std::vector<std::uint8_t> unpackedBytes;
    int loads = 0;
};

}  // namespace

TEST_F(LevelsDbProviderTest, FirstStartUnpacksTheFourTablesAndTheSecondStartLeavesTheFileAlone) {
    {
        LevelsDbProvider first(data.Path(), CountingLoader(package));
        EXPECT_TRUE(first.Unpacked());
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(first.Do<std::int64_t>([](SqliteCommand& command) {
            command.SetCommandText("SELECT COUNT(*) FROM expert");
            return command.ExecuteScalar().AsInt64();
        }),
                  4);
    }
    EXPECT_EQ(ReadBytes(Target()), unpackedBytes);
    // No temporary file may remain beside the finished database.
    EXPECT_EQ(FolderEntries(data.Path()), std::vector<std::string>{"levels.sqlite3"});
    const auto writtenAt = fs::last_write_time(Target());

    LevelsDbProvider second(data.Path(), CountingLoader(package));
    EXPECT_FALSE(second.Unpacked());
    // Still 1: the second start decides from the file alone and does not load the package.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fs::last_write_time(Target()), writtenAt);
}

TEST_F(LevelsDbProviderTest, AValidFileFromAnEarlierPackageIsKeptUnchanged) {
    // Two levels per table against four in the package, so the kept file can be told from a
    // freshly unpacked one.
    const auto older = LevelsDatabaseBytes(scratch.Path(), 2);
    WriteBytes(Target(), older);
    LevelsDbProvider provider(data.Path(), CountingLoader(package));
    EXPECT_FALSE(provider.Unpacked());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(ReadBytes(Target()), older);
}

TEST_F(LevelsDbProviderTest, AnUnusableFileIsLoggedAndUnpackedAgain) {
    const auto big = LevelsDatabaseBytes(scratch.Path(), 400);
    auto truncated = big;
    truncated.resize(big.size() / 2);
    const auto noExpert = LevelsDatabaseBytes(scratch.Path(), 2, "DROP TABLE expert;");
    const auto emptyHard = LevelsDatabaseBytes(scratch.Path(), 2, "DELETE FROM hard;");
    // The header and the first pages intact, so the file opens and its tables count.
    auto scribbled = big;
    for (std::size_t i = big.size() / 2; i < big.size(); i += 61) scribbled[i] ^= 0x5A;
    const std::vector<std::uint8_t> garbage(3000, 0x5A);
    const std::vector<std::uint8_t> empty;
    // Sound pages, but rows that make no level: they passed the quick check and gave a blank game.
    const auto textWidth = LevelsDatabaseBytes(scratch.Path(), 2, "UPDATE medium SET width = 'wide' WHERE rowid = 1;");
    const auto shortField = LevelsDatabaseBytes(scratch.Path(), 2, "UPDATE hard SET field_data = '1,2' WHERE rowid = 2;");
    const auto blobField = LevelsDatabaseBytes(scratch.Path(), 2, "UPDATE easy SET field_data = x'00' WHERE rowid = 1;");
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"cut short", truncated},     {"damaged pages", scribbled},    {"a table missing", noExpert},
        {"a table empty", emptyHard}, {"not a database", garbage},     {"zero length", empty},
        {"a text width", textWidth},  {"too few numbers", shortField}, {"numbers as bytes", blobField}};

    for (const auto& [name, bytes] : cases) {
        WriteBytes(Target(), bytes);
        std::vector<std::string> warnings;
        const auto sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        LevelsDbProvider provider(data.Path(), CountingLoader(package));
        Engine::Log::RemoveSink(sink);

        EXPECT_TRUE(provider.Unpacked()) << name;
        EXPECT_EQ(ReadBytes(Target()), unpackedBytes) << name;
        ASSERT_EQ(warnings.size(), 1u) << name;
        EXPECT_NE(warnings[0].find(Target().string()), std::string::npos) << warnings[0];
    }
}

// A FIFO held the start in SQLite's open for good; a link into a loop failed every start.
TEST_F(LevelsDbProviderTest, ASpecialFileOrABrokenLinkInItsPlaceIsReplacedWithoutBeingOpened) {
    const fs::path elsewhere = scratch.Path() / "elsewhere";
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(Target().c_str(), 0644), 0); }},
        {"a link into a loop", [&] { fs::create_symlink(Target(), Target()); }},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere, Target()); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        fs::remove(Target());
        plant();
        LevelsDbProvider provider(data.Path(), CountingLoader(package));
        EXPECT_TRUE(provider.Unpacked());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Target())));
        EXPECT_EQ(ReadBytes(Target()), unpackedBytes);
        EXPECT_FALSE(fs::exists(elsewhere)) << "the unpacked file went in place of the link, not through it";
    }
}

// A game killed while unpacking left its temporary for good; a running game's (here the
// test's parent stands in for one) stays.
TEST_F(LevelsDbProviderTest, ATemporaryOfAGameThatIsGoneIsRemoved) {
    pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const fs::path stale = data.File("levels.sqlite3." + std::to_string(gone) + ".new");
    const fs::path live = data.File("levels.sqlite3." + std::to_string(::getppid()) + ".new");
    const fs::path other = data.File("levels.sqlite3.notes.new");
    for (const auto& path : {stale, live, other}) WriteBytes(path, {1, 2, 3});
    LevelsDbProvider provider(data.Path(), CountingLoader(package));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(LevelsDbProviderTest, ABadPackageFailsAndWritesNothing) {
    auto damaged = package;
    // Cutting 20 bytes removes the eight-byte gzip trailer and the end of the compressed data. The
    // other package unpacks well but lacks a table, so the contents must be checked before a file
    // is left in the folder.
    damaged.resize(damaged.size() - 20);
    const auto notLevels = Data::DbProviders::Gzip::Compress(LevelsDatabaseBytes(scratch.Path(), 1, "DROP TABLE medium;"));
    EXPECT_THROW(LevelsDbProvider(data.Path(), CountingLoader(damaged)), Engine::FormatException);
    EXPECT_THROW(LevelsDbProvider(data.Path(), CountingLoader(notLevels)), Engine::FormatException);
    EXPECT_THROW(LevelsDbProvider(data.Path(), {}), Engine::ArgumentNullException);
    EXPECT_TRUE(FolderEntries(data.Path()).empty());
}

TEST_F(LevelsDbProviderTest, TheDatabaseIsOpenedReadOnly) {
    LevelsDbProvider provider(data.Path(), CountingLoader(package));
    EXPECT_TRUE(provider.Connection().ReadOnly());
    EXPECT_THROW(provider.Do([](SqliteCommand& command) {
        command.SetCommandText("DELETE FROM easy");
        command.ExecuteNonQuery();
    }),
                 Data::Sqlite::SqliteException);
    EXPECT_EQ(ReadBytes(Target()), unpackedBytes);
}

TEST_F(LevelsDbProviderTest, ThePackagedLevelsUnpackIntoAUsableDatabase) {
    // Given no loader, the provider falls back on the levels packaged with the game.
    LevelsDbProvider provider(data.Path());
    EXPECT_TRUE(provider.Unpacked());
    EXPECT_EQ(LevelsDbProvider::FindProblem(Target()), "");
    LevelsDbProvider again(data.Path());
    EXPECT_FALSE(again.Unpacked());
}

TEST_F(LevelsDbProviderTest, LevelsThatFindNoRoomOnTheDiskAreReadFromMemoryAndNothingIsLeft) {
    // Four tables and the schema need at least five pages. At SQLite's usual 4096 bytes that is 20
    // KB, too much for this disk.
    Tests::TinyDisk disk("8k");
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs may be mounted here";
    LevelsDbProvider provider(disk.Path(), CountingLoader(package));
    EXPECT_TRUE(provider.InMemory());
    EXPECT_FALSE(provider.Unpacked());
    const auto count = [&] {
        return provider.Do<std::int64_t>([](SqliteCommand& command) {
            command.SetCommandText("SELECT COUNT(*) FROM expert");
            return command.ExecuteScalar().AsInt64();
        });
    };
    EXPECT_EQ(count(), 4);
    EXPECT_THROW(provider.Do([](SqliteCommand& command) {
        command.SetCommandText("DELETE FROM easy");
        command.ExecuteNonQuery();
    }),
                 Data::Sqlite::SqliteException);
    // A SQLite database in memory normally vanishes when its connection closes, so the levels must
    // survive the end of an operation, even a failed one.
    EXPECT_EQ(count(), 4) << "a failed operation keeps the levels in memory";
    EXPECT_TRUE(FolderEntries(disk.Path()).empty());
}
