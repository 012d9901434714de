/*
 * Exercises the capped whole-file read on real files in a temporary folder. One content string
 * serves as both the accepted file and the cap for the refusals, so "over" fails by a single byte.
 * Refusals are checked through the exception's reason, path and message.
 */
#include "engine/storage/CappedFile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/StorageException.h"
#include "engine/storage/TempFolder.h"
#include "engine/support/FileText.h"

namespace {

using Engine::CappedFile;

TEST(CappedFile, ReadsUpToTheCapAndRefusesAnythingPastItNamingTheFileAndWhy) {
    Tests::TempFolder temp;
    // 100 * 1024 bytes is exactly 100 KiB, which is where the unit in the expected reasons comes
    // from.
    const std::string exact(100 * 1024, 'q');  // more than one read's buffer
    Tests::WriteFile(temp / "exact", exact);
    Tests::WriteFile(temp / "over", exact + "!");
    Tests::WriteFile(temp / "empty", "");
    EXPECT_EQ(CappedFile::Read(temp / "exact", exact.size()), exact);
    EXPECT_EQ(CappedFile::Read(temp / "empty", 10), "");

    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {temp / "over", "it is larger than 100 KiB"},
        {"/dev/zero", "it is larger than 100 KiB"},  // endless: stops one read past the cap
        {temp.Path(), "Is a directory"},
        {temp / "missing", "No such file or directory"},
    };
    for (const Case& c : cases) {
        try {
            CappedFile::Read(c.file, exact.size());
            // Does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.file << " was read";
        } catch (const Engine::StorageException& e) {
            EXPECT_EQ(e.Reason(), c.reason) << c.file;
            EXPECT_EQ(e.Path(), c.file);
            EXPECT_NE(std::string(e.what()).find(c.file.string()), std::string::npos) << e.what();
        }
    }
}

TEST(CappedFile, StatesTheCapInTheLargestWholeUnit) {
    EXPECT_EQ(CappedFile::SizeText(8 * 1024 * 1024), "8 MiB");
    // 1.5 MiB is not a whole number of MiB, so the text drops to KiB.
    EXPECT_EQ(CappedFile::SizeText(1536 * 1024), "1536 KiB");
    EXPECT_EQ(CappedFile::SizeText(1000), "1000 bytes");
}

}  // namespace
