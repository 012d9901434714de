#pragma once

// A preference store in a fresh temporary folder (deleted afterwards), with the key-value
// storage over it (Storage) and the game's preference keys over that (Prefs), to hand to
// what the test builds. Each fixture has its own; nothing is shared between them.

#include <filesystem>
#include <optional>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"

namespace QuendaTests {

class TempPreferences {
public:
    TempPreferences() = default;
    TempPreferences(const TempPreferences&) = delete;
    TempPreferences& operator=(const TempPreferences&) = delete;

    // Drops the in-memory store and loads the file again, as the next start would. The new
    // store takes the old one's place, so the storage and the keys over it stay usable.
    void Reopen() {
        _store.reset();
        _store.emplace(_folder / "prefs.json");
    }

    Engine::PreferenceStore& Store() { return *_store; }
    Data::PrefsStorageProvider_v1& Storage() { return _storage; }
    Data::QuendaPrefsManager& Prefs() { return _prefs; }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    Tests::TempFolder _folder;
    std::optional<Engine::PreferenceStore> _store{std::in_place, _folder / "prefs.json"};
    Data::PrefsStorageProvider_v1 _storage{*_store};
    Data::QuendaPrefsManager _prefs{_storage};
};

}  // namespace QuendaTests
