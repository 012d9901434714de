#include "puzzle/history/LevelHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/support/LogRecorder.h"

namespace {

using Game::CellState;
using Game::LevelHistory;
constexpr CellState W = CellState::White;
constexpr CellState G = CellState::Gray;
constexpr CellState B = CellState::Black;

using Cells = std::vector<CellState>;

std::vector<std::uint8_t> BytesOf(const LevelHistory& history) {
    std::vector<std::uint8_t> bytes(history.GetBytesLength());
    history.GetBytes(bytes);
    return bytes;
}

// Pops every snapshot, newest first, replaying each onto the field as undo would.
std::vector<Cells> DrainAll(LevelHistory& history, Cells field) {
    std::vector<Cells> seen;
    std::vector<int> changed;
    while (history.Count() > 0) {
        history.PopSnapshot(field, changed);
        seen.push_back(field);
    }
    return seen;
}

TEST(LevelHistory, BlockForNineByNineFieldIsFourThousandFiftyTwoBytes) {
    LevelHistory history;
    history.Init(81);
    EXPECT_EQ(history.GetBytesLength(), 4052);
    const auto bytes = BytesOf(history);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0x51);
}

// Up to 255 cells the block is the narrow form, byte for byte as before; above, the wide
// form with a two-byte snapshot size, up to 900 cells.
TEST(LevelHistory, FormFollowsTheCellCountUpToNineHundred) {
    struct Case {
        int cells;
        std::vector<std::uint8_t> header;
        int length;
    };
    const Case cases[] = {
        {1, {0x00, 0x01}, 2 + 50},
        {255, {0x00, 0xFF}, 2 + 50 * 255},
        {256, {0xFF, 0x00, 0x00, 0x00, 0x01}, 5 + 50 * 256},
        {900, {0xFF, 0x00, 0x00, 0x84, 0x03}, 5 + 50 * 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        LevelHistory history;
        history.Init(c.cells);
        EXPECT_EQ(history.SnapshotSize(), c.cells);
        EXPECT_EQ(history.GetBytesLength(), c.length);
        const auto bytes = BytesOf(history);
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + c.header.size()), c.header);
        EXPECT_TRUE(std::all_of(bytes.begin() + c.header.size(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
    }
    LevelHistory history;
    EXPECT_THROW(history.Init(901), Engine::OverflowException);
}

// A 30 x 30 game's history goes through its bytes and back like a small one; its count
// sits in byte 2, and a reader that knows only the narrow form finds a count of 255 and a
// snapshot size of 0 in the first two bytes, which it refuses.
TEST(LevelHistory, WideBlockRoundTripsAndANarrowReaderCannotTakeItForOneOfItsOwn) {
    LevelHistory original;
    original.Init(900);
    std::vector<Cells> pushed;
    for (int k = 0; k < 3; ++k) {
        Cells field(900, W);
        for (int i = k; i < 900; i += 7) field[i] = k == 1 ? G : B;
        pushed.push_back(field);
        ASSERT_TRUE(original.PushSnapshot(field));
    }
    const auto bytes = BytesOf(original);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_GT(bytes[0], LevelHistory::MaxSnapshots) << "an old reader's count check refuses it";
    EXPECT_EQ(bytes[1], 0) << "an old reader's snapshot size fits no level";

    for (const bool sizedFirst : {true, false}) {
        SCOPED_TRACE(sizedFirst ? "sized for the level first" : "sized by the block");
        LevelHistory loaded;
        if (sizedFirst) loaded.Init(900);
        Tests::LogRecorder log;
        loaded.Init(bytes);
        EXPECT_TRUE(log.Lines(Engine::LogLevel::Warning).empty());
        EXPECT_EQ(BytesOf(loaded), bytes);
        const auto seen = DrainAll(loaded, Cells(900, W));
        ASSERT_EQ(seen.size(), 3u);
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], pushed[2 - k]) << k;
    }
}

// Each form is refused by a history of the other, with a warning and an empty history of
// the level's size; a history not sized yet refuses what no field could have.
TEST(LevelHistory, AFormThatDoesNotFitTheLevelIsRefused) {
    LevelHistory large;
    large.Init(400);
    large.PushSnapshot(Cells(400, B));
    LevelHistory small;
    small.Init(16);
    small.PushSnapshot(Cells(16, B));
    const auto wideBytes = BytesOf(large);
    const auto narrowBytes = BytesOf(small);

    struct Case {
        const char* name;
        int levelCells;
        std::vector<std::uint8_t> block;
        const char* warningMentions;
    };
    std::vector<std::uint8_t> wideButSmall = wideBytes;
    wideButSmall[3] = 16;  // a wide header for 16 cells: not a block this class writes
    wideButSmall[4] = 0;
    const Case cases[] = {
        {"wide block, small level", 16, wideBytes, "400 cells"},
        {"narrow block, large level", 400, narrowBytes, "16 cells"},
        {"wide header for a small field", 16, wideButSmall, "16 cells"},
        {"wide header cut short", 400, {0xFF, 0x00, 0x01}, "5-byte header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHistory history;
        history.Init(c.levelCells);
        Tests::LogRecorder log;
        history.Init(c.block);
        EXPECT_EQ(history.Count(), 0);
        EXPECT_EQ(history.SnapshotSize(), c.levelCells);
        const auto warnings = log.Lines(Engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warningMentions), std::string::npos) << warnings[0];
        EXPECT_TRUE(history.PushSnapshot(Cells(c.levelCells, G)));
    }

    std::vector<std::uint8_t> tooLarge = wideBytes;
    tooLarge[3] = 0x85;  // 901 cells
    tooLarge[4] = 0x03;
    for (const auto& block : {wideButSmall, tooLarge, std::vector<std::uint8_t>{0xFF, 0x00, 0x01}}) {
        LevelHistory unsized;
        EXPECT_THROW(unsized.Init(block), Engine::ArgumentException);
    }
}

TEST(LevelHistory, PushingTheSameFieldTwiceStoresOneSnapshot) {
    LevelHistory history;
    history.Init(4);
    const Cells field{W, B, G, W};
    EXPECT_TRUE(history.PushSnapshot(field));
    EXPECT_FALSE(history.PushSnapshot(field));
    EXPECT_EQ(history.Count(), 1);
    EXPECT_TRUE(history.PushSnapshot(Cells{W, B, G, G}));
    EXPECT_EQ(history.Count(), 2);
}

TEST(LevelHistory, FiftyFirstPushDropsTheOldestAndKeepsTheNewestInTheLastSlot) {
    LevelHistory history;
    history.Init(2);
    // Alternating two fields makes every push differ from the newest snapshot.
    for (int k = 0; k < 51; ++k) {
        ASSERT_TRUE(history.PushSnapshot(k % 2 == 0 ? Cells{B, W} : Cells{W, G}));
    }
    EXPECT_EQ(history.Count(), 50);
    const auto bytes = BytesOf(history);
    // Push 0 (B W) was dropped: slot 0 now holds push 1 (W G), slot 49 push 50 (B W).
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[2 + 49 * 2], 2);
    EXPECT_EQ(bytes[2 + 49 * 2 + 1], 0);
    EXPECT_EQ(history.GetBytesLength(), 102);
}

TEST(LevelHistory, PopRestoresTheStateBeforeTheLastMoveAndReportsOnlyChangedCells) {
    LevelHistory history;
    history.Init(4);
    Cells field{W, W, W, W};
    history.PushSnapshot(field);
    field[0] = B;
    history.PushSnapshot(field);
    field[1] = G;
    history.PushSnapshot(field);
    field[3] = B;  // third move

    std::vector<int> changed{99};  // appended to, not replaced
    history.PopSnapshot(field, changed);
    EXPECT_EQ(field, (Cells{B, G, W, W}));
    EXPECT_EQ(changed, (std::vector<int>{99, 3}));
    EXPECT_EQ(history.Count(), 2);
}

TEST(LevelHistory, PopOfSnapshotEqualToFieldChangesNothingButStillRemovesIt) {
    LevelHistory history;
    history.Init(3);
    Cells field{W, B, W};
    history.PushSnapshot(field);
    std::vector<int> changed;
    history.PopSnapshot(field, changed);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(field, (Cells{W, B, W}));
    EXPECT_EQ(history.Count(), 0);
}

TEST(LevelHistory, PopErrorsLeaveEverythingAsItWas) {
    LevelHistory history;
    history.Init(3);
    Cells field{W, W, W};
    std::vector<int> changed;
    try {
        history.PopSnapshot(field, changed);
        FAIL() << "expected an error";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "History is empty");
    }

    history.PushSnapshot(Cells{B, W, B});
    Cells shortOutput{W, W};
    try {
        history.PopSnapshot(shortOutput, changed);
        FAIL() << "expected an error";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Output array is smaller than required");
    }
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(shortOutput, (Cells{W, W}));
    EXPECT_TRUE(changed.empty());
}

TEST(LevelHistory, PushOfShortFieldIsAnIndexError) {
    LevelHistory history;
    history.Init(3);
    EXPECT_THROW(history.PushSnapshot(Cells{W, W}), Engine::IndexOutOfRangeException);
    EXPECT_EQ(history.Count(), 0);
    LevelHistory unsized;
    EXPECT_THROW(unsized.PushSnapshot(Cells{W}), Engine::InvalidOperationException);
}

TEST(LevelHistory, IgnoredCellsCollapseSnapshotsThatDifferedOnlyThere) {
    LevelHistory history;
    history.Init(3);
    history.PushSnapshot(Cells{W, W, W});  // A
    history.PushSnapshot(Cells{B, W, W});  // B: differs from A only in cell 0
    history.PushSnapshot(Cells{B, W, G});  // C
    history.PushSnapshot(Cells{W, W, G});  // D: differs from C only in cell 0
    const Cells field{G, B, G};

    history.SetIgnoredCells({true, false, false}, field);
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(BytesOf(history)[0], 2);

    // Undo now never touches cell 0; the survivors are A then C.
    const auto seen = DrainAll(history, field);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Cells{G, W, G}));
    EXPECT_EQ(seen[1], (Cells{G, W, W}));
}

TEST(LevelHistory, IgnoredCellsEmptyAHistoryWhoseLastSnapshotEqualsTheField) {
    LevelHistory history;
    history.Init(2);
    history.PushSnapshot(Cells{W, W});
    history.PushSnapshot(Cells{B, W});
    history.SetIgnoredCells({true, false}, Cells{G, W});
    EXPECT_EQ(history.Count(), 0);
}

TEST(LevelHistory, IgnoredCellsLeaveASingleSnapshotAlone) {
    LevelHistory history;
    history.Init(2);
    history.PushSnapshot(Cells{B, W});
    history.SetIgnoredCells({true, false}, Cells{G, W});
    EXPECT_EQ(history.Count(), 1);
    // Unchanged map: nothing to do even with several snapshots.
    history.PushSnapshot(Cells{B, G});
    history.PushSnapshot(Cells{G, W});
    history.SetIgnoredCells({true, false}, Cells{G, W});
    EXPECT_EQ(history.Count(), 3);
}

TEST(LevelHistory, RoundTripThroughBytesKeepsEverySnapshot) {
    LevelHistory original;
    original.Init(5);
    const std::vector<Cells> pushed{{W, W, W, W, W}, {B, G, W, W, W}, {B, G, B, G, W}, {W, G, B, G, B}, {G, G, G, G, G}};
    for (const auto& field : pushed) original.PushSnapshot(field);
    const auto bytes = BytesOf(original);

    LevelHistory loaded;
    loaded.Init(5);
    loaded.Init(bytes);
    EXPECT_EQ(BytesOf(loaded), bytes);
    ASSERT_EQ(loaded.Count(), 5);
    const auto seen = DrainAll(loaded, Cells(5, B));
    ASSERT_EQ(seen.size(), pushed.size());
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], pushed[pushed.size() - 1 - k]) << k;
}

TEST(LevelHistory, DefaultColumnValueLoadsAsEmptyHistoryOfEightyOneCells) {
    const std::vector<std::uint8_t> stored{0x00, 0x51};

    LevelHistory fresh;
    fresh.Init(stored);
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_EQ(fresh.SnapshotSize(), 81);
    EXPECT_EQ(fresh.GetBytesLength(), 4052);

    // The save store's way: size for the level, then a buffer of the whole block.
    LevelHistory sized;
    sized.Init(81);
    std::vector<std::uint8_t> buffer(4052, 0);
    buffer[1] = 0x51;
    Tests::LogRecorder log;
    sized.Init(buffer);
    EXPECT_EQ(sized.Count(), 0);
    EXPECT_EQ(sized.SnapshotSize(), 81);
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Warning).empty());
}

TEST(LevelHistory, StoredBlockThatDoesNotFitTheLevelGivesEmptyHistoryOfTheLevelsSizeAndWarns) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> block;
        const char* warningMentions;
    };
    std::vector<std::uint8_t> nineByNine(4052, 1);  // 81-cell block with a snapshot in it
    nineByNine[0] = 1;
    nineByNine[1] = 81;
    std::vector<std::uint8_t> tooLong(2 + 50 * 25 + 1, 0);
    tooLong[1] = 25;
    std::vector<std::uint8_t> tooMany(2 + 50 * 25, 0);
    tooMany[0] = 51;
    tooMany[1] = 25;
    const std::vector<Case> cases{
        {"other snapshot size", nineByNine, "81 cells"}, {"default column value", {0x00, 0x51}, "81 cells"},
        {"count above fifty", tooMany, "51 snapshots"},  {"longer than the block", tooLong, "bytes"},
        {"shorter than the header", {0x03}, "header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHistory history;
        history.Init(25);
        history.PushSnapshot(Cells(25, G));
        Tests::LogRecorder log;
        history.Init(c.block);

        EXPECT_EQ(history.Count(), 0);
        EXPECT_EQ(history.SnapshotSize(), 25);
        EXPECT_EQ(history.GetBytesLength(), 2 + 50 * 25);
        const auto warnings = log.Lines(Engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warningMentions), std::string::npos) << warnings[0];
        // Still usable for the level.
        EXPECT_TRUE(history.PushSnapshot(Cells(25, B)));
        EXPECT_EQ(history.Count(), 1);
    }
}

TEST(LevelHistory, UnsizedHistoryRejectsABlockWithoutHeader) {
    LevelHistory history;
    EXPECT_THROW(history.Init(std::vector<std::uint8_t>{}), Engine::ArgumentException);
}

}  // namespace
