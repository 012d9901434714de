#include "engine/storage/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/storage/CappedFile.h"
#include "engine/storage/SafeFile.h"
#include "engine/storage/StorageException.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFormatName = "quenda-preferences";
constexpr int kFormatVersion = 1;

// Why a file could not be taken as a preferences file.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes each sequence instead of just matching bit patterns, since a well-formed pattern can
// still hold a forbidden value. The JSON library throws when it dumps text that is not UTF-8, so
// the setters refuse such text here, long before Save.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length;
        std::uint32_t codePoint;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            codePoint = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            codePoint = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            codePoint = c & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233,
            // which is U+00E9.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMinimum is indexed by length: C0 80 decodes to 0, below the 0x80 where two-byte forms
        // begin, so it is refused.
        if (codePoint < kMinimum[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
    return buf;
}

// Moves (or, failing that, copies) an unreadable file to a free name beside it.
std::optional<fs::path> SetAside(const fs::path& file) {
    fs::path base = file;
    base += ".corrupt-" + UtcStamp();
    fs::path target = base;
    std::error_code ec;
    // The stamp has whole seconds, so a second file within the same second gets "-2", then "-3". A
    // free name matters because rename would silently replace a file already there. symlink_status
    // does not follow links, so a dangling link also counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) {
        target = base;
        target += "-" + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (!ec) return target;
    fs::copy_file(file, target, ec);
    if (!ec) return target;
    return std::nullopt;
}

json EncodeFloat(float value) {
    // JSON has no NaN or infinities; they are kept as text in the float slot.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // A double holds any float exactly, so the value survives the round trip: 0.1f is written as
    // 0.10000000149011612 and narrows back to the same float.
    return static_cast<double>(value);
}

float DecodeFloat(const json& value, const std::string& key) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    } else if (value.is_number()) {
        double d = value.get<double>();
        // The range is tested before the cast, since narrowing a double beyond float's range is
        // undefined; 1e39 is refused. Integers are numbers too, so 1 is taken as well as 1.0.
        if (std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) return static_cast<float>(d);
    }
    throw Unreadable("the float of key \"" + key + "\" is not a 32-bit float");
}

// A few settings take a few kilobytes; a file past this (or a link to an endless
// device) is unreadable, and never read into memory whole.
constexpr std::size_t MaxFileBytes = std::size_t{8} * 1024 * 1024;

std::string ReadWhole(const fs::path& file) {
    try {
        return CappedFile::Read(file, MaxFileBytes, CappedFile::Accept::RegularOnly);
    } catch (const StorageException& e) {
        throw Unreadable(e.Reason());
    }
}

// write may take fewer bytes than it was given, so the loop drops what went out and sends the
// rest. On false, errno still holds the cause for Save.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : _file(std::move(file)) {
    if (_file.empty()) throw ArgumentException("The preferences file path is empty.", "file");
    // Load takes no lock: no other thread can reach the object while it is being constructed.
    Load();
}

std::optional<std::string> PreferenceStore::PeekString(const fs::path& file, std::string_view key) {
    try {
        const std::string text = CappedFile::Read(file, MaxFileBytes, CappedFile::Accept::RegularOnly);
        if (JsonNesting::Problem(text)) return std::nullopt;
        const json root = json::parse(text, nullptr, false);
        if (!root.is_object() || root.value("format", json()) != kFormatName || root.value("version", json()) != kFormatVersion)
            return std::nullopt;
        const json& values = root.value("values", json());
        if (!values.is_object()) return std::nullopt;
        const auto entry = values.find(std::string(key));
        if (entry == values.end() || !entry->is_object()) return std::nullopt;
        const auto value = entry->find("string");
        if (value == entry->end() || !value->is_string()) return std::nullopt;
        return value->get<std::string>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void PreferenceStore::Load() {
    std::error_code ec;
    // A temporary file left by a save that never finished holds nothing we need.
    fs::path temp = _file;
    temp += ".tmp";
    if (fs::is_regular_file(fs::symlink_status(temp, ec))) fs::remove(temp, ec);

    fs::file_status status = fs::status(_file, ec);
    if (!fs::exists(status)) return;
    // The player's consent, settings and data version are in there: a permission to mend
    // is told, never taken for damage and moved aside.
    if (fs::is_regular_file(status) && ::access(_file.c_str(), R_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        _accessRefused = std::strerror(errno);
        Log::Error(
            "Preferences file \"{0}\" may not be read ({1}); it is left as it is, and this session's preferences stay in "
            "memory.",
            _file.string(), *_accessRefused);
        return;
    }
    try {
        if (fs::is_directory(status)) throw Unreadable("it is a folder");
        json root;
        try {
            const std::string text = ReadWhole(_file);
            if (const auto problem = JsonNesting::Problem(text)) throw Unreadable(*problem);
            root = json::parse(text);
        } catch (const json::exception& e) {
            // Not only parse_error: a number past a double's range (1e400) is out_of_range.
            throw Unreadable(e.what());
        }
        if (!root.is_object() || root.value("format", json()) != kFormatName) throw Unreadable("it is not a preferences file");
        if (root.value("version", json()) != kFormatVersion)
            throw Unreadable("unknown format version " + root.value("version", json()).dump());
        const json& values = root.value("values", json());
        if (!values.is_object()) throw Unreadable("it has no \"values\" object");
        std::map<std::string, Value, std::less<>> loaded;
        for (const auto& [key, entry] : values.items()) {
            if (!entry.is_object() || entry.size() != 1) throw Unreadable("key \"" + key + "\" does not hold one typed value");
            const auto member = entry.begin();
            const std::string& kind = member.key();
            const json& value = member.value();
            if (kind == "int") {
                if (!value.is_number_integer()) throw Unreadable("the int of key \"" + key + "\" is not an integer");
                bool inRange =
                    value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
                if (!inRange) {
                    throw Unreadable("the int of key \"" + key + "\" is outside the 32-bit range");
                }
                loaded.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
            } else if (kind == "float") {
                loaded.emplace(key, DecodeFloat(value, key));
            } else if (kind == "string") {
                if (!value.is_string()) throw Unreadable("the string of key \"" + key + "\" is not text");
                loaded.emplace(key, value.get<std::string>());
            } else {
                throw Unreadable(Format("key \"{0}\" has the unknown kind \"{1}\"", key, kind));
            }
        }
        _values = std::move(loaded);
    } catch (const Unreadable& e) {
        _values.clear();
        _setAside = SetAside(_file);
        if (_setAside) {
            Log::Error("Preferences file \"{0}\" is unreadable ({1}); it was moved to \"{2}\" and the preferences start empty.",
                       _file.string(), e.what(), _setAside->string());
        } else {
            _guardUnreadable = true;
            Log::Error(
                "Preferences file \"{0}\" is unreadable ({1}) and could not be moved aside; the preferences start empty "
                "and will not be saved over it.",
                _file.string(), e.what());
        }
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

std::optional<PreferenceStore::Kind> PreferenceStore::KindOf(std::string_view key) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    // Kind lists its members in the order of Value's alternatives, so the variant index is the
    // enum value. The two must change together, along with the cases in Serialize.
    return static_cast<Kind>(it->second.index());
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // get_if yields null when the key holds another kind, which leads to the default. Nothing is
    // converted: a stored float 2.0 is not read as the int 2.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end()) {
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value))
        throw ArgumentException("The value for preference \"" + std::string(key) + "\" is not valid UTF-8 text.", "value");
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (!IsValidUtf8(key)) throw ArgumentException("A preference key is not valid UTF-8 text.", "key");
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    _dirty = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    _dirty = true;
}

std::string PreferenceStore::Serialize() const {
    json values = json::object();
    for (const auto& [key, value] : _values) {
        switch (value.index()) {
            case 0:
                values[key] = {{"int", std::get<std::int32_t>(value)}};
                break;
            case 1:
                values[key] = {{"float", EncodeFloat(std::get<float>(value))}};
                break;
            default:
                values[key] = {{"string", std::get<std::string>(value)}};
                break;
        }
    }
    json root = {{"format", kFormatName}, {"version", kFormatVersion}, {"values", std::move(values)}};
    return root.dump(1) + "\n";
}

void PreferenceStore::Save() {
    std::lock_guard lock(_mutex);
    if (_accessRefused)
        throw StorageException("Will not replace the preferences file the game may not read", _file,
                               *_accessRefused + "; mend its permission");
    if (_guardUnreadable) {
        // Try once more: the folder may have become writable since start-up.
        _setAside = SetAside(_file);
        if (!_setAside) {
            throw StorageException("Will not overwrite the unreadable preferences file", _file,
                                   "it could not be moved aside; move or delete it by hand");
        }
        _guardUnreadable = false;
        Log::Warning("Unreadable preferences file moved to \"{0}\".", _setAside->string());
    }
    std::error_code ec;
    if (!_dirty && fs::exists(_file, ec)) return;

    const std::string text = Serialize();
    fs::path temp = _file;
    temp += ".tmp";
    int fd = -1;
    try {
        fd = SafeFile::CreateFresh(temp, 0644);
    } catch (const StorageException& e) {
        throw StorageException("Cannot save the preferences to", temp, e.Reason());
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temp.c_str(), _file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        throw StorageException("Cannot save the preferences to", _file, std::strerror(error));
    }
    // The rename itself is durable only once the folder's entry is on disk.
    fs::path folder = _file.has_parent_path() ? _file.parent_path() : fs::path(".");
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    _dirty = false;
}

}  // namespace Engine
