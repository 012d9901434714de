#pragma once

// A preference store in a fresh temporary folder, bound to the shared key-value storage
// for the life of the fixture and unbound (and deleted) afterwards, with the game's
// preference keys over it (Prefs) to hand to what the test builds.

#include <filesystem>
#include <memory>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TempFolder.h"

namespace QuendaTests {

class TempPreferences {
public:
    TempPreferences() { Reopen(); }
    // Unbinds and closes the store before the folder goes.
    ~TempPreferences() {
        Data::PrefsStorageProvider_v1::Initialize(nullptr);
        _store.reset();
    }
    TempPreferences(const TempPreferences&) = delete;
    TempPreferences& operator=(const TempPreferences&) = delete;

    // Drops the in-memory store and loads the file again, as the next start would.
    void Reopen() {
        Data::PrefsStorageProvider_v1::Initialize(nullptr);
        _store.reset();
        _store = std::make_unique<Engine::PreferenceStore>(_folder / "prefs.json");
        Data::PrefsStorageProvider_v1::Initialize(_store.get());
    }

    Engine::PreferenceStore& Store() { return *_store; }
    Data::PrefsStorageProvider_v1& Storage() { return Data::PrefsStorageProvider_v1::Instance(); }
    Data::QuendaPrefsManager& Prefs() { return _prefs; }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

private:
    Tests::TempFolder _folder;
    std::unique_ptr<Engine::PreferenceStore> _store;
    Data::QuendaPrefsManager _prefs{Data::PrefsStorageProvider_v1::Instance()};
};

}  // namespace QuendaTests
