/*
 * Covers how the data folder's path is chosen, how the folder is made ready and which file names
 * it hands out. The path tests work on values alone, while the others build real folders under a
 * temporary one. Bad arguments are expected as ArgumentException, and a folder that cannot be
 * determined or used as StorageException.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/storage/StorageException.h"
#include "engine/storage/TempFolder.h"

namespace {

using Engine::DataFolder;
namespace fs = std::filesystem;

TEST(DataFolder, DefaultPathFollowsXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/quenda"},
        {"", "/home/ann", "/home/ann/.local/share/quenda"},
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/quenda"},  // relative values are ignored
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::DefaultPath(c.xdg, c.home), fs::path(c.expected)) << c.xdg << " | " << c.home;
    }
    // With neither value there is no base to build on.
    EXPECT_THROW(DataFolder::DefaultPath("", ""), Engine::StorageException);
}

TEST(DataFolder, OverrideIsMadeAbsolute) {
    fs::path resolved = DataFolder::Resolve(fs::path("some/dir/../data"));
    EXPECT_TRUE(resolved.is_absolute());
    // The relative override is taken from the current folder, and "dir/.." cancels out to leave
    // "some/data".
    EXPECT_EQ(resolved, (fs::current_path() / "some/data").lexically_normal());
    EXPECT_THROW(DataFolder::Resolve(fs::path()), Engine::ArgumentException);
}

TEST(DataFolder, CreatesMissingFolderWithParents) {
    Tests::TempFolder temp;
    fs::path target = temp / "a/b/quenda";
    DataFolder folder(target);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(folder.Path(), target);
    EXPECT_EQ(folder.File("prefs.json"), target / "prefs.json");
    // The writability probe leaves nothing behind.
    EXPECT_TRUE(fs::is_empty(target));
    DataFolder again(target);  // an existing folder is fine
}

TEST(DataFolder, UnusableFolderIsAClearError) {
    Tests::TempFolder temp;
    std::ofstream(temp / "file") << "x";
    // Permission bits do not stop root, so the unusable cases are made of files.
    const fs::path bad[] = {temp / "file", temp / "file/quenda"};
    for (const fs::path& path : bad) {
        try {
            DataFolder folder(path);
            FAIL() << "no error for " << path;
        } catch (const Engine::StorageException& e) {
            EXPECT_EQ(e.Path(), path);
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
}

TEST(DataFolder, FileRejectsNamesOutsideTheFolder) {
    Tests::TempFolder temp;
    DataFolder folder(temp.Path());
    // Only a single plain name passes: the empty name, dot names, anything with a separator and
    // absolute paths are refused.
    for (const char* name : {"", ".", "..", "../prefs.json", "sub/prefs.json", "/etc/passwd"}) {
        EXPECT_THROW(folder.File(name), Engine::ArgumentException) << name;
    }
}

}  // namespace
