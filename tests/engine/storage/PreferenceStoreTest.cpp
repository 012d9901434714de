#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/StorageException.h"
#include "engine/storage/TempFolder.h"
#include "engine/support/FileText.h"
#include "engine/support/LogRecorder.h"
#include "engine/support/Unprivileged.h"

namespace {

using Engine::PreferenceStore;
namespace fs = std::filesystem;

using Tests::ReadFile;
using Tests::WriteFile;

// Gives the float's bit pattern, so that comparisons tell -0.0 from 0.0 and accept a NaN as equal
// to itself, which == on floats does not.
std::uint32_t Bits(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    Tests::TempFolder temp;
    // Must stay below temp: members are initialised in declaration order and this one is built
    // from it.
    fs::path file = temp / "prefs.json";
};

TEST_F(PreferenceStoreTest, EveryKindSurvivesSaveAndReload) {
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const std::string texts[] = {"", "plain", "quote \" backslash \\ newline \n tab \t", "ünïcødé ★ 日本", "{\"json\":[1,2]}"};
    {
        PreferenceStore store(file);
        store.SetInt("int.min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("int.max", std::numeric_limits<std::int32_t>::max());
        store.SetInt("", 7);  // the empty key is a key like any other
        for (std::size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float." + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(texts); ++i) store.SetString("text." + std::to_string(i), texts[i]);
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("int.min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("int.max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetInt(""), 7);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(Bits(store.GetFloat("float." + std::to_string(i))), Bits(floats[i])) << i;
    }
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(store.GetString("text." + std::to_string(i)), texts[i]) << i;
    EXPECT_FALSE(store.SetAsidePath());
}

TEST_F(PreferenceStoreTest, GettersGiveDefaultForMissingKeyOrOtherKind) {
    PreferenceStore store(file);
    store.SetInt("i", 3);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    // Nothing is converted between kinds: "f" holds 2.5, yet asking for an int gives the default
    // -1 and not 2.
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("i", "dflt"), "dflt");
    for (const char* key : {"i", "f", "s"}) EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.KindOf("f"), PreferenceStore::Kind::Float);
    EXPECT_EQ(store.KindOf("missing"), std::nullopt);

    // A key holds one value: writing another kind replaces it.
    store.SetString("i", "now text");
    EXPECT_EQ(store.KindOf("i"), PreferenceStore::Kind::String);
    EXPECT_EQ(store.GetInt("i", -1), -1);
}

TEST_F(PreferenceStoreTest, DeletionsAndUnsavedChanges) {
    {
        PreferenceStore store(file);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        store.Save();
        store.DeleteKey("drop");
        // Deleting an absent key is allowed and does nothing.
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("drop"));
        // The store is destroyed without another save, so neither this value nor the deletion
        // above may be written.
        store.SetInt("unsaved", 3);
    }
    {
        // Nothing after the last save reached the disk.
        PreferenceStore store(file);
        EXPECT_TRUE(store.HasKey("drop"));
        EXPECT_FALSE(store.HasKey("unsaved"));
        store.DeleteKey("drop");
        store.Save();
    }
    {
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("keep"), 1);
        EXPECT_FALSE(store.HasKey("drop"));
        store.DeleteAll();
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("keep"));
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsRejectedAndStoresNothing) {
    PreferenceStore store(file);
    // Each text is malformed in its own way: a byte UTF-8 never uses, an overlong form, a
    // surrogate, a sequence cut short, and a code point above U+10FFFF.
    const std::string bad[] = {"\xff", "\xc0\x80", "\xed\xa0\x80", "abc\xe2\x82", "\xf4\x90\x80\x80"};
    for (const std::string& text : bad) {
        EXPECT_THROW(store.SetString("k", text), Engine::ArgumentException);
        // Keys go into the file as well, so they are held to the same rule as values.
        EXPECT_THROW(store.SetInt(text, 1), Engine::ArgumentException);
    }
    EXPECT_FALSE(store.HasKey("k"));
    store.Save();  // what was refused cannot make the file unwritable
    EXPECT_TRUE(PreferenceStore(file).SetAsidePath() == std::nullopt);
}

TEST_F(PreferenceStoreTest, CorruptFileIsMovedAsideAndStoreStartsEmpty) {
    const std::string corrupt[] = {
        "",
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"int\": 1}",  // cut short
        "not json at all",
        "[1, 2, 3]",
        "{\"format\": \"other\", \"version\": 1, \"values\": {}}",
        "{\"format\": \"quenda-preferences\", \"version\": 2, \"values\": {}}",
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"int\": 4294967296}}}",
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"int\": 1.5}}}",
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"float\": 1e300}}}",
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"float\": 1e400}}}",  // past a double
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"string\": 5}}}",
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"bool\": true}}}",
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"int\": 1, \"float\": 2}}}",
        // A few hundred kilobytes nested so deep that a copy of the parsed value overflowed the stack.
        "{\"format\": \"quenda-preferences\", \"version\": 1, \"values\": {\"a\": {\"int\": 1}, \"b\": " +
            std::string(200000, '[') + std::string(200000, ']') + "}}",
    };
    for (const std::string& text : corrupt) {
        SCOPED_TRACE(text);
        fs::remove_all(temp.Path());
        fs::create_directories(temp.Path());
        WriteFile(file, text);
        Tests::LogRecorder recorder;
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.SetAsidePath());
        const fs::path aside = *store.SetAsidePath();
        EXPECT_EQ(aside.filename().string().rfind("prefs.json.corrupt-", 0), 0u) << aside;
        EXPECT_EQ(ReadFile(aside), text);
        EXPECT_FALSE(fs::exists(file));
        const auto errors = recorder.Lines(Engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];

        // Saving afterwards writes a fresh file and keeps the old one aside.
        store.SetInt("b", 2);
        store.Save();
        EXPECT_EQ(PreferenceStore(file).GetInt("b"), 2);
        EXPECT_EQ(ReadFile(aside), text);
    }
}

TEST_F(PreferenceStoreTest, RepeatedCorruptionNeverReusesAName) {
    Tests::LogRecorder recorder;
    std::vector<fs::path> asides;
    for (int i = 0; i < 3; ++i) {
        // The previous round moved the file away, so this creates it anew.
        WriteFile(file, "garbage " + std::to_string(i));
        PreferenceStore store(file);
        ASSERT_TRUE(store.SetAsidePath());
        asides.push_back(*store.SetAsidePath());
    }
    // If a name were used twice, a later file would have replaced an earlier one and its text
    // would be missing here.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(asides[static_cast<std::size_t>(i)]), "garbage " + std::to_string(i));
}

TEST_F(PreferenceStoreTest, FolderInPlaceOfFileIsSetAside) {
    // Makes prefs.json itself a folder, with an entry inside to show that it is moved whole.
    fs::create_directories(file / "inner");
    Tests::LogRecorder recorder;
    PreferenceStore store(file);
    ASSERT_TRUE(store.SetAsidePath());
    EXPECT_TRUE(fs::is_directory(*store.SetAsidePath() / "inner"));
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);
}

// A FIFO without a writer used to hold the start for good, holding the lock.
TEST_F(PreferenceStoreTest, ASpecialFileInPlaceOfTheFileIsSetAsideUnreadWithoutWaiting) {
    struct Case {
        const char* name;
        std::function<void()> plant;
        fs::file_type setAside;
    };
    const std::vector<Case> cases{
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, fs::file_type::symlink},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, fs::file_type::fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temp.Path());
        fs::create_directories(temp.Path());
        c.plant();
        Tests::LogRecorder recorder;
        PreferenceStore store(file);
        ASSERT_TRUE(store.SetAsidePath());
        EXPECT_EQ(fs::symlink_status(*store.SetAsidePath()).type(), c.setAside) << "moved itself, not what it points to";
        EXPECT_TRUE(recorder.Contains("it is not a regular file"));
        store.SetInt("a", 1);
        store.Save();
        EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);
    }
    EXPECT_TRUE(fs::exists("/dev/zero"));
}

// A permission to mend is not damage: moving the file aside lost the consent, the settings
// and the data version for good.
TEST_F(PreferenceStoreTest, AFileTheGameMayNotReadIsLeftAsItIsAndNeverReplaced) {
    {
        PreferenceStore store(file);
        store.SetInt("GDPR_accepted", 1);
        store.Save();
    }
    const std::string before = ReadFile(file);
    fs::permissions(temp.Path(), fs::perms::all);  // the folder stays writable to everyone
    fs::permissions(file, fs::perms::owner_write);
    const std::string seen = Tests::AsUnprivileged([&] {
        Tests::LogRecorder recorder;
        PreferenceStore store(file);
        std::string result = store.AccessRefused().value_or("<read>") + "|" + (store.SetAsidePath() ? "aside" : "kept") + "|" +
                             (store.HasKey("GDPR_accepted") ? "loaded" : "empty") + "|" +
                             (recorder.Contains("left as it is") ? "logged" : "silent");
        store.SetInt("a", 2);
        try {
            store.Save();
            result += "|saved";
        } catch (const Engine::StorageException& e) {
            result += "|" + e.Reason();
        }
        return result;
    });
    EXPECT_EQ(seen, "Permission denied|kept|empty|logged|Permission denied; mend its permission");
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(Tests::FolderEntries(temp.Path()), (std::vector<std::string>{"prefs.json"}));
}

// Whoever can write a shared data folder must not make a save overwrite another file.
TEST_F(PreferenceStoreTest, ALinkPlantedAtTheTemporaryNameIsNeverWrittenThrough) {
    const fs::path victim = temp / "other-file";
    WriteFile(victim, "the player's other file");
    fs::create_symlink(victim, temp / "prefs.json.tmp");
    PreferenceStore store(file);
    store.SetInt("a", 1);
    store.Save();
    EXPECT_EQ(ReadFile(victim), "the player's other file");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp / "prefs.json.tmp")));
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, SaveLeavesNoTemporaryAndIgnoresAStaleOne) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.Save();
    }
    // What a crash in the middle of a save leaves: the old file and a partial temporary.
    WriteFile(temp / "prefs.json.tmp", "{\"format\": \"quenda-pref");
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.SetAsidePath());
    // No save has happened yet in this store, so opening it is what removed the stale temporary.
    EXPECT_FALSE(fs::exists(temp / "prefs.json.tmp"));
    store.SetInt("a", 2);
    store.Save();
    EXPECT_FALSE(fs::exists(temp / "prefs.json.tmp"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp.Path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsOldFileAndMemory) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.Save();
    }
    // The saved contents, to be compared byte for byte after the failed save.
    const std::string before = ReadFile(file);
    PreferenceStore store(file);
    store.SetInt("a", 2);
    // A folder where the temporary file must go makes the write fail.
    fs::create_directories(temp / "prefs.json.tmp");
    try {
        store.Save();
        FAIL() << "save reported success";
    } catch (const Engine::StorageException& e) {
        EXPECT_NE(std::string(e.what()).find("prefs.json"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(file), before);
    // Memory keeps the new value 2 while the file still holds 1.
    EXPECT_EQ(store.GetInt("a"), 2);
    // Clears the obstacle so that the same store can try again.
    fs::remove(temp / "prefs.json.tmp");
    store.Save();  // still dirty, so the retry writes
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 2);
}

TEST_F(PreferenceStoreTest, SaveIntoMissingFolderIsStorageError) {
    // Opening a store in a missing folder is accepted; the error comes only with the save, which
    // does not create the folder.
    PreferenceStore store(temp / "gone/prefs.json");
    store.SetInt("a", 1);
    EXPECT_THROW(store.Save(), Engine::StorageException);
}

}  // namespace
