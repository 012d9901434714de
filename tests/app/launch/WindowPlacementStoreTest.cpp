/*
 * Checks that a window placement survives a save and a load through a preference file on disk, and
 * that damaged values load as no placement. The fixture gives each test its own temporary folder
 * with a store on prefs.json inside it. One test reopens the file through a second store, the
 * other spoils one saved key at a time.
 */
#include "app/WindowPlacementStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"

namespace {

class WindowPlacementStoreTest : public ::testing::Test {
protected:
    Tests::TempFolder temp;
    // Opened on a path inside temp, so temp has to stay declared first: members are built in
    // declaration order.
    Engine::PreferenceStore prefs{temp.Path() / "prefs.json"};
};

TEST_F(WindowPlacementStoreTest, APlacementComesBackAfterARestartAndNoneIsStoredAtFirst) {
    EXPECT_FALSE(App::WindowPlacementStore::Load(prefs).has_value());
    const Engine::WindowPlacement placement{-40, 30, 1280, 800, true};
    App::WindowPlacementStore::Save(prefs, placement);
    // A second store on the same file knows nothing of what prefs holds in memory, so a match
    // proves the values reached the disk.
    Engine::PreferenceStore reopened(temp.Path() / "prefs.json");
    EXPECT_EQ(App::WindowPlacementStore::Load(reopened), placement);
}

// Damage a window cannot be made from reads as no placement: the default window opens.
TEST_F(WindowPlacementStoreTest, StoredValuesThatCannotBeAWindowReadAsNone) {
    const std::pair<const char*, std::function<void(Engine::PreferenceStore&)>> damage[] = {
        {"a missing key", [](auto& p) { p.DeleteKey("window.height"); }},
        {"a zero width", [](auto& p) { p.SetInt("window.width", 0); }},
        {"a huge height", [](auto& p) { p.SetInt("window.height", 100000); }},
        {"a text for a number", [](auto& p) { p.SetString("window.x", "left"); }},
        {"a far-off position", [](auto& p) { p.SetInt("window.y", 2000000000); }},
        {"a flag of 2", [](auto& p) { p.SetInt("window.fullscreen", 2); }},
    };
    for (const auto& [what, change] : damage) {
        // Saving a good placement before each change undoes the previous damage, so a failure
        // points to the one case named in what.
        App::WindowPlacementStore::Save(prefs, {10, 20, 800, 600, false});
        change(prefs);
        EXPECT_FALSE(App::WindowPlacementStore::Load(prefs).has_value()) << what;
    }
}

}  // namespace
