#include "levels/db/SqliteConnection.h"

#include <sqlite3.h>

#include <cstring>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "levels/db/SqliteException.h"

namespace Data::Sqlite {

namespace {

constexpr std::string_view UriKey = "Uri=";

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& connectionString) : _connectionString(connectionString) {
    const auto uriAt = connectionString.find(UriKey);
    if (uriAt == std::string::npos) throw Engine::ArgumentException("The connection string has no Uri", "connectionString");
    _path = connectionString.substr(uriAt + UriKey.size());
    if (_path.empty()) throw Engine::ArgumentException("The connection string has an empty Uri", "connectionString");

    std::string_view options(connectionString.data(), uriAt);
    while (!options.empty()) {
        const auto end = options.find(';');
        const auto option = options.substr(0, end);
        options = end == std::string_view::npos ? std::string_view() : options.substr(end + 1);
        if (option.empty()) continue;
        const auto eq = option.find('=');
        const auto key = option.substr(0, eq);
        const auto value = eq == std::string_view::npos ? std::string_view() : option.substr(eq + 1);
        if (EqualsIgnoreCase(key, "Version") && value == "3") continue;
        if (EqualsIgnoreCase(key, "mode") && EqualsIgnoreCase(value, "ReadOnly")) {
            _readOnly = true;
            continue;
        }
        if (EqualsIgnoreCase(key, "mode") && EqualsIgnoreCase(value, "ReadWrite")) continue;
        if (EqualsIgnoreCase(key, "Locking") && EqualsIgnoreCase(value, "Exclusive")) {
            _exclusive = true;
            continue;
        }
        throw Engine::ArgumentException("The connection string has an unknown option '" + std::string(option) + "'",
                                        "connectionString");
    }
}

SqliteConnection::~SqliteConnection() { Close(); }

void SqliteConnection::Open() {
    if (_db) return;
    const int flags = (_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(_path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = "Cannot open database '" + _path.string() + "': " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw SqliteException(message, rc);
    }
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);
    if (_exclusive && sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string message = "Cannot lock database '" + _path.string() + "': " + sqlite3_errmsg(db);
        const int code = sqlite3_errcode(db);
        sqlite3_close_v2(db);
        throw SqliteException(message, code);
    }
    _db = db;
}

void SqliteConnection::Close() {
    if (!_db) return;
    // close_v2 defers the close should a statement still be alive, instead of leaking.
    sqlite3_close_v2(_db);
    _db = nullptr;
}

void SqliteConnection::LoadImage(std::span<const std::uint8_t> image, bool readOnly) {
    sqlite3* db = Handle();
    const auto size = static_cast<sqlite3_int64>(image.size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
    if (!copy) throw SqliteException("No memory for a database image", SQLITE_NOMEM);
    std::memcpy(copy, image.data(), image.size());
    // SQLite owns the copy from here on, also when it refuses it.
    const unsigned flags =
        SQLITE_DESERIALIZE_FREEONCLOSE | (readOnly ? SQLITE_DESERIALIZE_READONLY : SQLITE_DESERIALIZE_RESIZEABLE);
    const int rc = sqlite3_deserialize(db, "main", copy, size, size, flags);
    if (rc != SQLITE_OK) throw SqliteException(std::string("Cannot load a database image: ") + sqlite3_errmsg(db), rc);
}

void SqliteConnection::CopyTo(SqliteConnection& destination) const {
    sqlite3* target = destination.Handle();
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", Handle(), "main");
    if (!backup)
        throw SqliteException(std::string("Cannot copy the database: ") + sqlite3_errmsg(target), sqlite3_errcode(target));
    sqlite3_backup_step(backup, -1);
    const int rc = sqlite3_backup_finish(backup);
    if (rc != SQLITE_OK) throw SqliteException(std::string("Cannot copy the database: ") + sqlite3_errmsg(target), rc);
}

sqlite3* SqliteConnection::Handle() const {
    if (!_db) throw Engine::InvalidOperationException("The database connection is not open");
    return _db;
}

}  // namespace Data::Sqlite
