#pragma once

// The persistent preference store: a flat map from string keys to values of three
// kinds, 32-bit integers, 32-bit floats and strings, kept in one JSON file (normally
// "prefs.json" in the data folder) that records each value's kind.
//
//     Engine::PreferenceStore prefs(dataFolder.File(Engine::PreferenceStore::DefaultFileName));
//     prefs.SetInt("settings.vibration", 1);
//     prefs.Save();
//
// Changes live in memory until Save(), which writes a temporary file, flushes it to disk
// and renames it over the old one, so a crash leaves either the old file or the new,
// never half of one. A file that cannot be read or parsed is logged and moved aside as
// "<name>.corrupt-<UTC time>", and the store starts empty; if it cannot be moved aside,
// Save() refuses to overwrite it. A file the game may not read (its permission) is not
// damage: it is left exactly where it is, the store starts empty in memory, AccessRefused()
// says why, and Save() refuses to replace it for as long as the store lives. Reading a key with the getter of another kind gives
// the default, as a missing key does.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    static constexpr std::string_view DefaultFileName = "prefs.json";

    enum class Kind { Int, Float, String };

    // Loads the file when it exists; never throws for a bad file (see above).
    explicit PreferenceStore(std::filesystem::path file);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const std::filesystem::path& FilePath() const noexcept { return _file; }

    // One string of a file another process owns, read without touching it: nothing is
    // moved aside, removed or logged. Empty when the file, the key or a string there is
    // missing or the file is no preferences file.
    static std::optional<std::string> PeekString(const std::filesystem::path& file, std::string_view key);

    bool HasKey(std::string_view key) const;
    std::optional<Kind> KindOf(std::string_view key) const;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A key holds one value: setting it replaces whatever kind it held. Keys and string
    // values must be valid UTF-8 (ArgumentException otherwise), since the file is JSON.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes everything to disk atomically. Throws StorageException naming the file and
    // the reason when it cannot; memory and the old file are then unchanged.
    void Save();

    // The name the unreadable file was moved to at load, if that happened.
    const std::optional<std::filesystem::path>& SetAsidePath() const noexcept { return _setAside; }
    // Why the file may not be read ("Permission denied"), when that was so at load.
    const std::optional<std::string>& AccessRefused() const noexcept { return _accessRefused; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    std::string Serialize() const;

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    mutable std::mutex _mutex;
    bool _dirty = false;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool _guardUnreadable = false;
    std::optional<std::filesystem::path> _setAside;
    std::optional<std::string> _accessRefused;
};

}  // namespace Engine
