// prefs.json as the data folder holds it: the store loads any bytes (a file it cannot take
// is set aside and it starts empty), and every preference the game reads at start comes
// back without throwing, whatever the file held under its key.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/prefs/QuendaPrefsManager.h"
#include "data/storage/PrefsStorageProvider_v1.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace fs = std::filesystem;
using Data::QuendaPrefsManager;

namespace {

// A folder of its own, removed at exit.
struct Folder {
    fs::path path;
    Folder() {
        std::string name = (fs::temp_directory_path() / "quenda-fuzz-prefs-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        path = name;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    const fs::path file = folder.path / Engine::PreferenceStore::DefaultFileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) std::abort();
    }
    {
        Engine::PreferenceStore store(file);
        Data::PrefsStorageProvider_v1 storage(store);
        const QuendaPrefsManager prefs(storage);
        prefs.FirstOpenedDate();
        prefs.IsNotFirstOpened();
        prefs.TutorialTipShown();
        prefs.GdprAccepted();
        prefs.GetRateUsData();
        prefs.SettingsLanguage();
        prefs.SettingsVibration();
        prefs.SettingsZenMode();
        prefs.SettingsSyncDarkMode();
        // The upgrade reads the stored data version as a 64-bit number in text; a bad one
        // is a FormatException or OverflowException, which it logs and works around.
        try {
            storage.GetValue<std::uint64_t>("com.tovera.data.user_data_version");
        } catch (const Engine::FormatException&) {
        } catch (const Engine::OverflowException&) {
        }
    }
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder.path, ignored)) fs::remove_all(entry.path(), ignored);
    return 0;
}
