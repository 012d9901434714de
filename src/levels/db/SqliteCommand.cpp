#include "levels/db/SqliteCommand.h"

#include <sqlite3.h>

#include "engine/core/Exceptions.h"
#include "levels/db/SqliteConnection.h"
#include "levels/db/SqliteException.h"

namespace Data::Sqlite {

namespace {

// True when the parameter written in SQL (with its '@', ':' or '$') is the one added.
bool NameMatches(const std::string& added, const char* inSql) {
    if (added == inSql) return true;
    // Skips the prefix character, so a parameter added as "id" matches "@id" in the SQL.
    return inSql[0] != '\0' && added == inSql + 1;
}

}  // namespace

SqliteCommand::SqliteCommand(SqliteConnection& connection) : _connection(connection) {}

SqliteCommand::~SqliteCommand() { FinalizeStatement(); }

void SqliteCommand::SetCommandText(std::string text) {
    // The same text keeps its compiled statement, so setting it again before every execution costs
    // no new compilation.
    if (text == _text) return;
    FinalizeStatement();
    _text = std::move(text);
}

void SqliteCommand::AddParameter(std::string name, SqliteValue value) {
    if (name.empty()) throw Engine::ArgumentException("A parameter needs a name", "name");
    // Names are compared exactly here, so "@id" and "id" become two entries although both match
    // "@id" in the SQL.
    for (auto& [existing, existingValue] : _parameters) {
        if (existing == name) {
            existingValue = std::move(value);
            return;
        }
    }
    _parameters.emplace_back(std::move(name), std::move(value));
}

void SqliteCommand::ClearParameters() { _parameters.clear(); }

void SqliteCommand::FinalizeStatement() {
    // Gives up only this command's share. A reader that still holds the statement keeps it alive,
    // and sqlite3_finalize runs when the last owner lets go.
    _statement.reset();
    _tailOffset = 0;
}

void SqliteCommand::ThrowError(int rc, const char* doing) const {
    // sqlite3_errmsg describes the connection's latest failure, so this must be called before any
    // other SQLite call on it.
    sqlite3* db = _connection.Handle();
    throw SqliteException(std::string(doing) + ": " + sqlite3_errmsg(db), rc);
}

sqlite3_stmt* SqliteCommand::Compile(const char* sql, const char** tail) const {
    sqlite3_stmt* statement = nullptr;
    // The length counts the terminating NUL, which spares SQLite a copy of the text.
    const auto* end = _text.c_str() + _text.size() + 1;
    // For the 8 characters of "SELECT 1" the length passed is 9. When sql points further into the
    // text, the count shrinks to match, so it still ends at the same NUL.
    const int rc = sqlite3_prepare_v2(_connection.Handle(), sql, static_cast<int>(end - sql), &statement, tail);
    if (rc != SQLITE_OK) ThrowError(rc, "Cannot prepare the command");
    return statement;
}

void SqliteCommand::Prepare() {
    if (_statement) return;
    if (_text.empty()) throw Engine::InvalidOperationException("The command has no text");
    const char* tail = nullptr;
    sqlite3_stmt* statement = Compile(_text.c_str(), &tail);
    // For "A; B" this is the offset just behind the semicolon, where ExecuteNonQuery and
    // RequireSingleStatement take over.
    _tailOffset = static_cast<std::size_t>(tail - _text.c_str());
    // SQLite reports success with a null statement when the text is only blanks or comments.
    if (!statement) throw Engine::InvalidOperationException("The command text holds no statement");
    _statement.reset(statement, sqlite3_finalize);
}

void SqliteCommand::Bind(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const int count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        if (!name) throw Engine::InvalidOperationException("The command uses a nameless parameter; name it");
        const SqliteValue* value = nullptr;
        for (const auto& [added, addedValue] : _parameters)
            if (NameMatches(added, name)) value = &addedValue;
        if (!value) throw Engine::InvalidOperationException(std::string("Must add values for the following parameters: ") + name);
        int rc = SQLITE_OK;
        if (value->IsNull()) {
            rc = sqlite3_bind_null(statement, i);
        } else if (value->IsInteger()) {
            rc = sqlite3_bind_int64(statement, i, value->AsInt64());
        } else if (value->IsReal()) {
            rc = sqlite3_bind_double(statement, i, value->AsDouble());
        } else if (value->IsText()) {
            const auto& text = value->AsText();
            rc = sqlite3_bind_text64(statement, i, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        } else {
            // The bytes stay where they are (an owned BLOB in this command, or the caller's
            // buffer) for as long as the statement runs, so SQLite need not copy them.
            const auto bytes = value->AsBlob();
            static const std::uint8_t empty = 0;
            rc = sqlite3_bind_blob64(statement, i, bytes.empty() ? &empty : bytes.data(), bytes.size(), SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) ThrowError(rc, "Cannot bind a parameter");
    }
}

void SqliteCommand::RunToEnd(sqlite3_stmt* statement) const {
    int rc;
    // Rows are stepped over and dropped, so a SELECT inside a script runs to its end without a
    // result.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // The statement keeps the error until reset; read the message before resetting.
        sqlite3* db = _connection.Handle();
        std::string message = std::string("Cannot execute the command: ") + sqlite3_errmsg(db);
        sqlite3_reset(statement);
        throw SqliteException(message, rc);
    }
    // Ends the run so that the statement holds no locks while it waits for its next use.
    sqlite3_reset(statement);
}

void SqliteCommand::RequireSingleStatement() const {
    const char* rest = _text.c_str() + _tailOffset;
    if (*rest == '\0') return;
    const char* tail = nullptr;
    sqlite3_stmt* next = Compile(rest, &tail);
    // Trailing blanks or comments compile to null and are accepted: "SELECT 1; " passes, "SELECT
    // 1; SELECT 2" does not.
    if (next) {
        sqlite3_finalize(next);
        throw Engine::InvalidOperationException("The command text holds more than one statement");
    }
}

int SqliteCommand::ExecuteNonQuery() {
    Prepare();
    sqlite3* db = _connection.Handle();
    // The connection's running total is compared before and after, so statements changing 3 and 2
    // rows return 5. Rows changed by triggers count too.
    const auto before = sqlite3_total_changes64(db);
    Bind(_statement.get());
    RunToEnd(_statement.get());
    // Later statements are compiled one at a time, after the earlier ones ran, because
    // they may use tables that the earlier ones create.
    const char* rest = _text.c_str() + _tailOffset;
    while (*rest) {
        const char* tail = nullptr;
        sqlite3_stmt* statement = Compile(rest, &tail);
        // Null means that only blanks or comments are left.
        if (!statement) break;
        try {
            Bind(statement);
            RunToEnd(statement);
        } catch (...) {
            // Statements after the first are not kept in _statement, so both the failing and the
            // normal path must finalize them here.
            sqlite3_finalize(statement);
            throw;
        }
        sqlite3_finalize(statement);
        rest = tail;
    }
    return static_cast<int>(sqlite3_total_changes64(db) - before);
}

SqliteValue SqliteCommand::ExecuteScalar() {
    auto reader = ExecuteReader();
    // No row and a NULL in the first column look the same to the caller.
    if (!reader.Read() || reader.FieldCount() == 0) return SqliteValue();
    return reader.GetValue(0);
}

SqliteDataReader SqliteCommand::ExecuteReader() {
    Prepare();
    // Checked before binding, so a text with a second statement is refused before its first one
    // runs.
    RequireSingleStatement();
    Bind(_statement.get());
    return SqliteDataReader(_statement);
}

}  // namespace Data::Sqlite
