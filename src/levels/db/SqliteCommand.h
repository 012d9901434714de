#pragma once

// One SQL command on an open connection: set the text, add named parameters, execute.
// Every value reaches SQLite as a bound parameter; a parameter that the text names but
// that was not added is an error before anything runs.
//
//     command.SetCommandText("SELECT width, height FROM easy WHERE id=@id");
//     command.AddParameter("@id", id);
//     auto reader = command.ExecuteReader();
//
// ExecuteNonQuery runs every statement of the text in order (an init script, say);
// ExecuteScalar and ExecuteReader run a text of one statement. The compiled statement is
// kept until the text changes, so executing the same text again does not compile it again.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levels/db/SqliteDataReader.h"
#include "levels/db/SqliteValue.h"

struct sqlite3_stmt;

namespace Data::Sqlite {

class SqliteConnection;

class SqliteCommand {
public:
    explicit SqliteCommand(SqliteConnection& connection);
    ~SqliteCommand();

    SqliteCommand(const SqliteCommand&) = delete;
    SqliteCommand& operator=(const SqliteCommand&) = delete;

    const std::string& CommandText() const noexcept { return _text; }
    // Replaces the text; parameters stay.
    void SetCommandText(std::string text);

    // Adds a parameter, or replaces the value of one with the same name. The name is
    // written as in the SQL ("@id"); a name without its prefix also matches.
    void AddParameter(std::string name, SqliteValue value);
    void ClearParameters();
    std::size_t ParameterCount() const noexcept { return _parameters.size(); }

    // Compiles the (first) statement now. SqliteException on a syntax error or an unknown
    // table or column.
    void Prepare();

    // Runs every statement of the text; returns the rows changed by all of them.
    int ExecuteNonQuery();
    // The first column of the first row, NULL when there is no row.
    SqliteValue ExecuteScalar();
    SqliteDataReader ExecuteReader();

private:
    sqlite3_stmt* Compile(const char* sql, const char** tail) const;
    void Bind(sqlite3_stmt* statement) const;
    void RunToEnd(sqlite3_stmt* statement) const;
    void RequireSingleStatement() const;
    void FinalizeStatement();
    [[noreturn]] void ThrowError(int rc, const char* doing) const;

    SqliteConnection& _connection;
    std::string _text;
    std::vector<std::pair<std::string, SqliteValue>> _parameters;
    std::shared_ptr<sqlite3_stmt> _statement;  // shared with a reader still reading it
    std::size_t _tailOffset = 0;               // where the text after the compiled statement begins
};

}  // namespace Data::Sqlite
